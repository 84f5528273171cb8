#include "engine/storage/files.h"
#include "engine/storage/stores.h"
#include "support/error_watch.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>

#include <cmath>

namespace engine {
namespace {

using testing::ElementsAre;

class StoreTest : public testing::Test {
protected:
    void saveCards(const std::vector<int>& cards) {
        SaveData store(file);
        store.save("cards", cards);
        ASSERT_TRUE(store.flush());
    }

    test::ErrorWatch errors;
    test::TemporaryFolder folder;
    std::filesystem::path file = folder / "store.json";
};

TEST_F(StoreTest, KeepsValuesExactlyAcrossLaunches) {
    Preferences first(file);
    first.setInt("count", -2147483647);
    first.setFloat("volume", 0.6666667f);
    first.setFloat("broken", std::nanf(""));
    first.setInt("gone", 1);
    first.deleteKey("gone");
    ASSERT_TRUE(first.flush());

    const Preferences second(file);
    EXPECT_EQ(second.getInt("count"), -2147483647);
    EXPECT_EQ(second.getFloat("volume"), 0.6666667f);
    EXPECT_EQ(second.getFloat("broken"), 0);
    EXPECT_EQ(second.getInt("gone"), 0);
}

TEST_F(StoreTest, AnUnreadableFileIsSetAsideAndTheLastGoodCopyUsed) {
    saveCards({3, 1});
    int number = 0;
    for (const char* damage : {"", "{\"cards\": [3,", "[1]", "{\"cards\": [\"x\"]}", "{\"cards\": [1e30]}"}) {
        ASSERT_FALSE(replaceFile(file, damage));
        EXPECT_THAT(SaveData(file).load("cards"), ElementsAre(3, 1)) << damage;
        EXPECT_EQ(readFile(file.string() + ".unreadable-" + std::to_string(++number)), damage);
        EXPECT_EQ(errors.take().size(), 1u);
    }
    EXPECT_THAT(SaveData(file).load("cards"), ElementsAre(3, 1));
}

TEST_F(StoreTest, TheLastGoodCopySurvivesAFullDisk) {
    saveCards({3, 1});
    ASSERT_FALSE(replaceFile(file, "junk"));
    std::filesystem::create_symlink("/dev/full", file.string() + ".new");
    for (int launch = 0; launch < 2; ++launch) EXPECT_THAT(SaveData(file).load("cards"), ElementsAre(3, 1));
    EXPECT_EQ(errors.take().size(), 2u);
}

TEST_F(StoreTest, AFailedWriteIsTriedAgainAtExit) {
    SaveData store(file);
    std::filesystem::create_symlink("/dev/full", file.string() + ".new");
    store.save("cards", {2});
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(store.flushAtExit());
    EXPECT_THAT(SaveData(file).load("cards"), ElementsAre(2));
    EXPECT_EQ(errors.take().size(), 1u);
}

TEST_F(StoreTest, WithoutAGoodCopyItStartsEmpty) {
    ASSERT_FALSE(replaceFile(file, "junk"));
    EXPECT_THAT(SaveData(file).load("cards", {7}), ElementsAre(7));
    EXPECT_EQ(errors.take().size(), 1u);
}

TEST_F(StoreTest, AFailedWriteIsReportedAndLeavesTheOldFile) {
    saveCards({1});
    SaveData store(file);
    std::filesystem::create_symlink("/dev/full", file.string() + ".new");
    store.save("cards", {2});
    EXPECT_FALSE(store.flush());
    EXPECT_THAT(errors.take(), ElementsAre(testing::HasSubstr("No space left")));
    EXPECT_THAT(SaveData(file).load("cards"), ElementsAre(1));

    store.save("more", {3});
    EXPECT_TRUE(store.flush());
    EXPECT_THAT(SaveData(file).load("cards"), ElementsAre(2));
}

} // namespace
} // namespace engine
