/*
 * Pins down what the engine's basic parts promise their callers: which numbers a seed yields, what
 * listeners may do during a call, when a handle turns null, how enums are spelled and how much a
 * log may grow. No test needs a scene. The log is shared by the whole process, so its test closes
 * it again.
 */
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/signal.h"
#include "engine/storage/files.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>

#include <limits>
#include <set>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The numbers are pinned: a seed must give the same map on every compiler, and in every version.
TEST(Random, RepeatsItsSequenceEverywhere) {
    Random random(42);
    std::vector<int> draws;
    for (int i = 0; i < 5; ++i) draws.push_back(random.range(0, 1000));
    EXPECT_THAT(draws, ElementsAre(761, 418, 448, 266, 959));
}

TEST(Random, RangesExcludeTheUpperBoundAndAnEmptyOneGivesTheLower) {
    Random random(1);
    std::set<int> seen;
    // The seed is fixed, so the 200 draws are the same each time and cannot miss a value by bad
    // luck.
    for (int i = 0; i < 200; ++i) seen.insert(random.range(-1, 2));
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
    EXPECT_EQ(random.range(3, 3), 3);
    EXPECT_EQ(random.range(3, -8), 3);
    // The width of this range does not fit into an int, so a plain difference would overflow.
    EXPECT_LT(random.range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()),
              std::numeric_limits<int>::max());
}

TEST(Signal, ListenersMayChangeTheListWhileItIsRaised) {
    Signal<> signal;
    std::string calls;
    Signal<>::Connection first = 0, second = 0;
    // The first call adds only a: b is removed before its turn, and c, connected meanwhile, waits
    // for the second call.
    first = signal.connect([&] {
        signal.disconnect(first);
        signal.disconnect(second);
        signal.connect([&] { calls += 'c'; });
        calls += 'a';
    });
    second = signal.connect([&] { calls += 'b'; });
    signal();
    signal();
    EXPECT_EQ(calls, "ac");
}

TEST(Ref, StaysNullWhenItsSlotIsUsedAgain) {
    auto first = std::make_unique<Entity>();
    const Ref<Entity> handle = first.get();
    first.reset();
    // The new entity may take the freed slot, and the old handle must not come to mean it.
    const Entity second;
    EXPECT_FALSE(handle);
    EXPECT_EQ(handle, nullptr);
    EXPECT_THROW(handle->identity(), std::logic_error);
}

enum class Fruit { apple, Pear = 5 };

TEST(EnumNames, SpellMembersAndNothingElse) {
    EXPECT_EQ(enumName(Fruit::Pear), "Pear");
    EXPECT_EQ(enumName(static_cast<Fruit>(2)), "");
    EXPECT_EQ(enumName(static_cast<Fruit>(-1)), "");
    EXPECT_EQ(enumFromName<Fruit>("apple"), Fruit::apple);
    EXPECT_FALSE(enumFromName<Fruit>(""));
}

TEST(Math, EulerAnglesSurviveTheRoundTrip) {
    for (const Vec3 angles : {Vec3{10, 200, 30}, Vec3{300, 45, 350}, Vec3{90, 70, 0}}) {
        // Different angles can give the same rotation, and so can a quaternion and its negative,
        // hence the absolute dot product.
        EXPECT_NEAR(std::abs(glm::dot(fromEuler(toEuler(fromEuler(angles))), fromEuler(angles))), 1, 1e-4);
    }
    // This fixes the direction of a turn, which a round trip cannot show.
    EXPECT_NEAR((fromEuler({0, 90, 0}) * Vec3{0, 0, 1}).x, 1, 1e-5);
}

TEST(Log, KeepsTheNewestLinesInBoundedFilesAndOffTheConsoleUnlessAsked) {
    const test::TemporaryFolder folder;
    constexpr std::uintmax_t kMostBytes = 3 << 20;
    testing::internal::CaptureStderr();
    openLog(folder / "game.log", false);
    const std::string filler(200, '.');
    // 20,000 lines of over 200 bytes make more than 4 MB, above the limit of 3 MB for all files
    // together, so old lines must have been dropped.
    for (int line = 0; line < 20'000; ++line) logInfo("{} {}", line, filler);
    logUsageEvent("EnemyTier_2_warrior");
    openLog({}, false);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder.path())) bytes += file.file_size();
    EXPECT_LT(bytes, kMostBytes);
    EXPECT_THAT(readFile(folder / "game.log").value_or(""), HasSubstr("EnemyTier_2_warrior"));

    testing::internal::CaptureStderr();
    openLog({}, true);
    logInfo("asked for");
    openLog({}, false);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "asked for\n");
}

} // namespace
} // namespace engine
