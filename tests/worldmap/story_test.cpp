/*
 * Drives the story scene by its buttons and checks what its pages show, how their text is typed
 * out, and that leaving it loads the map once. Each test gets a StoryCreator from `openBook`,
 * which stores the world and hero in RunData before it loads the scene. The tests then press
 * buttons, let game time pass and read the book's public fields.
 */
#include "engine/ui/image.h"
#include "worldmap/encounter_test.h"
#include "worldmap/story_creator.h"

#include <algorithm>

namespace vell {
namespace {

class StoryTest : public test::EncounterTest {
protected:
    void SetUp() override { beginRun({.framesPerSecond = 20}); }

    // An older story scene is unloaded first, so that the search by name finds the new canvas. The
    // reference lasts only as long as that scene.
    StoryCreator& openBook(int world = 0, playerClass hero = playerClass::warrior) {
        RunData::currentWorld = world;
        RunData::playersClass = hero;
        scenes().unload("StoryScene");
        game().load("StoryScene");
        waitFor("StoryNext");
        return *Object::find("StoryCanvas")->get<StoryCreator>();
    }

    static int hiddenLetters(const StoryCreator& book) {
        return book.storyText->characterCount() - book.storyText->maxVisibleCharacters;
    }
};

TEST_F(StoryTest, EachHeroAndWorldHasItsOwnPagesAndPictures) {
    struct Book {
        int world;
        playerClass hero;
        int chapter;
        int firstPage;
        const char* pictures;
    };
    using enum playerClass;
    for (const languageSetting language : {languageSetting::english, languageSetting::chinese}) {
        beginRun({.language = language, .framesPerSecond = 10});
        for (const Book& expected :
             {Book{0, warrior, 0, 1, "warrior_0"}, Book{0, wizard, 16, 17, "wizard_0"},
              Book{1, warrior, 4, 5, "warrior_1"}, Book{1, wizard, 20, 21, "wizard_1"},
              Book{2, warrior, 12, 6, "warrior_2"}, Book{2, wizard, 12, 7, "wizard_2"}}) {
            StoryCreator& book = openBook(expected.world, expected.hero);
            for (int page = 0; page < StoryCreator::kPageCount; ++page) {
                // The first page is already open. A press on the last page would leave the story,
                // so the loop turns only before pages 1 and 2.
                if (page > 0) game().click("StoryNext");
                EXPECT_EQ(book.chapterText->text, translated(expected.chapter, langugeType::STORY));
                EXPECT_EQ(book.storyText->text, translated(expected.firstPage + page, langugeType::STORY));
                EXPECT_FALSE(book.storyText->text.empty());
                EXPECT_EQ(book.storyImg->sprite,
                          resources().sprite(fmt::format("Story/{}_{}", expected.pictures, page)));
                EXPECT_EQ(book.totalPgs->text, fmt::format("{}/3", page + 1));
                expectTextsFit();
            }
        }
    }
}

TEST_F(StoryTest, APageIsTypedToItsLastLetterAndAPressHurriesIt) {
    StoryCreator& book = openBook();
    // Counts the letters up to and including the first full stop: one at index 41 gives 42.
    const int firstStop = static_cast<int>(book.storyText->text.find('.')) + 1;
    game().waitUntil("a sentence stands", [&] { return book.storyText->maxVisibleCharacters == firstStop; });
    // These are 8 frames at 20 a second, in which the typing has to rest after the sentence.
    game().wait(0.4f);
    EXPECT_EQ(book.storyText->maxVisibleCharacters, firstStop);

    game().clickAt({640, 400});
    game().wait(1);
    EXPECT_EQ(hiddenLetters(book), 0);

    game().click("StoryNext");
    EXPECT_GT(hiddenLetters(book), 100);
    game().click("StoryBack");
    EXPECT_EQ(book.pageIndex, 0);
    // No time has passed since the press, so a page seen before must stand in full at once.
    EXPECT_EQ(hiddenLetters(book), 0);
}

TEST_F(StoryTest, TheMapLoadsOnceWhateverIsPressedMeanwhile) {
    for (const bool skips : {true, false}) {
        // A fresh run for the second pass, or the map of the first would still be loaded.
        SetUp();
        RunData::listOfShopsVisited = {7};
        StoryCreator& book = openBook();
        EXPECT_TRUE(RunData::listOfShopsVisited.empty());
        for (int press = 0; press < (skips ? 1 : StoryCreator::kPageCount); ++press)
            game().click(skips ? "StorySkip" : "StoryNext");
        // Calls the handlers directly while the scene is already being left, so each gets its
        // chance to ask for the map again.
        book.backPage();
        book.turnPage();
        book.skipAll();
        game().wait(2);
        EXPECT_FALSE(scenes().isLoaded("StoryScene"));
        EXPECT_EQ(std::ranges::count(scenes().loadedNames(), "WorldMap"), 1);
        waitFor("StartPromptOk");
        EXPECT_TRUE(topBar().topBarHolder->isShown());
    }
}

} // namespace
} // namespace vell
