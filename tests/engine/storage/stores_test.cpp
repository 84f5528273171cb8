/*
 * Drives SaveData and Preferences through real files: values are set, `flush` writes them, and
 * another store built on the same path stands for the next launch. In between, the tests damage
 * the file, remove its backup or make writing fail. They then check which values survive, what has
 * been set aside beside the store, and how many errors ErrorWatch has caught.
 */
#include "engine/storage/files.h"
#include "engine/storage/stores.h"
#include "support/error_watch.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <optional>

namespace engine {
namespace {

using testing::ElementsAre;

class StoreTest : public testing::Test {
protected:
    // Leaves a good file on disk together with the copy that later stores fall back on. The store
    // is gone on return, so what a test loads afterwards comes from disk.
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
    // NaN reads back as 0, the same answer that the deleted key gets.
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
    // Five kinds of damage: nothing at all, a text cut short, a root that is no object, a string
    // in place of a number, and a number beyond the range of int. The files set aside are numbered
    // on, from .unreadable-1 to .unreadable-5, so none replaces an earlier one.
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
    // The store writes to the .new name first. Opening /dev/full succeeds but writing to it fails
    // for want of space, so the link turns that first step into a full disk.
    std::filesystem::create_symlink("/dev/full", file.string() + ".new");
    // Two launches, because the first must not use up the copy while it cannot write.
    for (int launch = 0; launch < 2; ++launch) EXPECT_THAT(SaveData(file).load("cards"), ElementsAre(3, 1));
    EXPECT_EQ(errors.take().size(), 2u);
}

TEST_F(StoreTest, AFailedWriteIsTriedAgainAtExit) {
    SaveData store(file);
    std::filesystem::create_symlink("/dev/full", file.string() + ".new");
    store.save("cards", {2});
    // A failed flush must leave the change pending, or the attempt at exit would have nothing to
    // write.
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(store.flushAtExit());
    EXPECT_THAT(SaveData(file).load("cards"), ElementsAre(2));
    EXPECT_EQ(errors.take().size(), 1u);
}

TEST_F(StoreTest, WithoutAGoodCopyItStartsEmpty) {
    // Nothing was saved before, so there is no copy, and the load has to answer with the default
    // it is given.
    ASSERT_FALSE(replaceFile(file, "junk"));
    EXPECT_THAT(SaveData(file).load("cards", {7}), ElementsAre(7));
    EXPECT_EQ(errors.take().size(), 1u);
}

TEST_F(StoreTest, WithoutAGoodCopyEveryEntryThatReadsWholeIsKept) {
    using Kept = std::map<std::string, std::vector<int>>;
    const Kept all{{"a", {1}}, {"b", {2, 3}}, {"c", {4}}, {"d", {5}}};
    // As the store writes it.
    const std::string whole = "{\n  \"a\": [1],\n  \"b\": [2, 3],\n  \"c\": [4],\n  \"d\": [5]\n}\n";
    // `from` must occur in the text: otherwise `find` gives npos and `replace` throws.
    const auto changed = [&](std::string_view from, std::string_view to) {
        std::string text = whole;
        return text.replace(text.find(from), from.size(), to);
    };
    const auto cut = [](const std::string& text, std::string_view before) {
        return text.substr(0, text.find(before));
    };
    // Without a value in `copy` no backup is written at all. An empty string does write one, which
    // is a second unreadable file and so a second error.
    struct Case {
        std::string file;
        std::optional<std::string> copy;
        Kept kept;
    };
    // In the second case b is broken in the file and comes from the copy as [2, 3], while a stays
    // [1] although the copy says [7]. A number too large for int costs just its own entry, c. A
    // key that appears twice is dropped altogether, and so are both entries that share a line.
    const std::vector<Case> cases{
        {cut(whole, "4]"), std::nullopt, {{"a", {1}}, {"b", {2, 3}}}},
        // A stray byte, and the copy cut elsewhere. The file's entries come before the copy's.
        {changed("[2, 3]", "[2, x]"), cut(changed("[1]", "[7]"), "4]"), all},
        {changed("[4]", "[4e30]"), "", {{"a", {1}}, {"b", {2, 3}}, {"d", {5}}}},
        // A key twice, and then two entries on one line, each with the end cut off.
        {cut(changed("[1],", "[1],\n  \"a\": [9],"), "}"),
         std::nullopt,
         {{"b", {2, 3}}, {"c", {4}}, {"d", {5}}}},
        {cut(changed("],\n  \"c\"", "],  \"c\""), "}"), std::nullopt, {{"a", {1}}, {"d", {5}}}},
        {"\x89PNG\r\n", std::nullopt, {}},
    };
    for (const Case& damage : cases) {
        SCOPED_TRACE(damage.file);
        const test::TemporaryFolder own;
        const std::filesystem::path damaged = own / "store.json";
        ASSERT_FALSE(replaceFile(damaged, damage.file));
        if (damage.copy) {
            ASSERT_FALSE(replaceFile(damaged.string() + ".backup", *damage.copy));
        }
        // `lines()` keeps what `take()` has already handed out, so the search below has to start
        // behind the lines of earlier cases.
        const std::size_t linesBefore = errors.lines().size();

        // The second launch must find the same entries, and the error count below covers both
        // launches together. No entry holds -1, so that default marks a key as lost.
        for (int launch = 0; launch < 2; ++launch) {
            const SaveData store(damaged);
            for (const auto& [key, numbers] : all) {
                const auto kept = damage.kept.find(key);
                EXPECT_EQ(store.load(key, {-1}), kept == damage.kept.end() ? std::vector{-1} : kept->second)
                    << key << " at launch " << launch;
            }
        }
        EXPECT_EQ(readFile(damaged.string() + ".unreadable-1"), damage.file);
        EXPECT_EQ(errors.take().size(), damage.copy ? 2u : 1u);
        EXPECT_THAT(std::vector(errors.lines().begin() + linesBefore, errors.lines().end()),
                    testing::Contains(
                        testing::HasSubstr(fmt::format("; {} entries read whole", damage.kept.size()))));
    }
}

TEST_F(StoreTest, WithoutAGoodCopyEveryValueThatTheStoreWritesCanBeKept) {
    Preferences first(file);
    first.setFloat("after a turn to the left", -0.0f);
    first.setFloat("volume", 0.6666667f);
    first.setInt("zz last", 3);
    ASSERT_TRUE(first.flush());
    const std::string whole = readFile(file).value();
    // Cuts from the last colon on, which leaves "zz last" without a value and the two entries
    // before it whole. This relies on that key being written last.
    ASSERT_FALSE(replaceFile(file, whole.substr(0, whole.rfind(':'))));
    std::filesystem::remove(file.string() + ".backup");

    const Preferences second(file);
    // A lost entry would read as 0 too, and -0 equals 0, so it is the count of two entries below
    // that shows this one was kept.
    EXPECT_EQ(second.getFloat("after a turn to the left"), 0.0f);
    EXPECT_EQ(second.getFloat("volume"), 0.6666667f);
    EXPECT_THAT(errors.lines(), testing::Contains(testing::HasSubstr("; 2 entries read whole")));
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

    // The cards are not set again: the {2} of the failed flush is still held by the store and goes
    // out with the new entry.
    store.save("more", {3});
    EXPECT_TRUE(store.flush());
    EXPECT_THAT(SaveData(file).load("cards"), ElementsAre(2));
}

} // namespace
} // namespace engine
