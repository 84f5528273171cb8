/*
 * Picks the text rows and pictures for the current world and class, types each page out, and hands
 * over to the map scene. Starting the component chooses the indices first, then shows the page,
 * then starts the typing routine. That routine and the per-frame press check share `counter`,
 * which is how a press hurries the text. Turning a page moves `pageIndex` and `storyIndex`
 * together and restarts the typing. `leaving_` shuts the buttons off once the change of scene is
 * under way.
 */
#include "worldmap/story_creator.h"

#include "engine/animation/animator.h"
#include "engine/core/enum_names.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/storage/resources.h"
#include "engine/text/markup.h"
#include "engine/ui/image.h"
#include "run/top_bar.h"
#include "services/localization.h"
#include "services/scene_names.h"
#include "services/sound_manager.h"

#include <algorithm>
#include <array>
#include <optional>

namespace vell {
namespace {

constexpr float kLetterTime = 0.025f;
constexpr float kSentencePause = 0.5f;
/// What a press leaves the typewriter to do.
constexpr int kLettersAfterPress = 2;

// An absent chapter or book leaves the component's own value alone: `{5}` sets `storyIndex` to 5
// and touches nothing else.
struct Opening {
    int firstPage;
    std::optional<int> chapter{};
    std::optional<int> book{};
};

/// By world, then by `playerClass`.
constexpr std::array<std::array<Opening, 3>, 3> kOpenings{{
    {{{1, 0, 0}, {17, 16, 1}, {1, std::nullopt, 2}}},
    {{{5, 4, 3}, {21, 20, 4}, {5}}},
    {{{6}, {7}, {8}}},
}};

bool isFullStop(char32_t character) {
    return character == U'.' || character == U'。';
}

} // namespace

void PlayerStory::read(Fields& fields) {
    fields.require("images", images);
    // `showPage` indexes the pictures by page, so a book with fewer would run out of range there.
    if (countOf(images) != StoryCreator::kPageCount) fields.fail("images", "needs one picture for each page");
}

void StoryCreator::onStart() {
    loadClassStory();
    animator->setTrigger("turnPage");
    updateTotPgs();
    RunData::soundManager->playMusic(storyMusic, true);

    TopBar& topBar = *RunData::topBar;
    topBar.viewUnitBars(false);
    logInfo("end scene xsn");
    topBar.endSceneTransition();
    topBar.showTopBar(false);
    RunData::listOfShopsVisited.clear();
}

void StoryCreator::onUpdate() {
    if (!input().wasPressed(MouseButton::Left)) return;
    logInfo("story mouse press");
    // With 100 letters the counter jumps to 98 and the last two are still typed. The maximum keeps
    // a late press, or a page shorter than two letters, from moving it backwards.
    counter = std::max(counter, storyText->characterCount() - kLettersAfterPress);
}

void StoryCreator::loadClassStory() {
    // This name goes only to the log and the usage event; the text itself is found through
    // `storyIndex`.
    const std::string story =
        fmt::format("Story_{}_{}", RunData::currentWorld, enumName(RunData::playersClass));
    logInfo("{}", story);
    logUsageEvent(story);

    // Must come before the heading and the page are filled in, as both read the indices set here.
    chooseBook();
    RunData::localization->translateText(chapterText, chapterIndex, langugeType::STORY);
    showPage();
    start(TextVisible());
}

void StoryCreator::chooseBook() {
    // The table has rows for worlds 0 to 2; a higher world keeps the indices it has.
    if (RunData::currentWorld >= countOf(kOpenings)) return;
    const Opening& opening = kOpenings[RunData::currentWorld][static_cast<int>(RunData::playersClass)];
    storyIndex = opening.firstPage;
    chapterIndex = opening.chapter.value_or(chapterIndex);
    bkgIndex = opening.book.value_or(bkgIndex);
}

void StoryCreator::showPage() {
    RunData::localization->translateText(storyText, storyIndex, langugeType::STORY);
    storyImg->sprite = listOfStories.at(bkgIndex)->images.at(pageIndex);
}

void StoryCreator::updateTotPgs() {
    totalPgs->text = fmt::format("{}/{}", pageIndex + 1, kPageCount);
}

// The page is copied once at the start, so the routine has to be started again whenever the text
// changes.
Routine StoryCreator::TextVisible() {
    const std::u32string page = parseMarkup(storyText->text).characters;
    for (counter = 0; counter < countOf(page);) {
        storyText->maxVisibleCharacters = counter;
        // `counter` letters are showing, so the one before it is the newest. A stop that ends the
        // page causes no pause, because the loop is over by then.
        if (counter > 0 && isFullStop(page[counter - 1])) {
            logInfo("{} waiting bcos .", counter - 1);
            co_await seconds(kSentencePause);
        }
        ++counter;
        co_await seconds(kLetterTime);
    }
    // The loop shows at most all letters but one; this reveals the last.
    storyText->maxVisibleCharacters = countOf(page);
}

// Callers make sure that the new page lies within the book. A book's pages are consecutive rows,
// hence the same step for both indices.
void StoryCreator::leaf(int pages) {
    animator->play("StoryBookAnimator");
    pageIndex += pages;
    storyIndex += pages;
    showPage();
    updateTotPgs();
}

void StoryCreator::turnPage() {
    if (leaving_) return;
    if (isOnLastPage()) {
        logInfo("end of book, load scene");
        start(LoadWorldMap());
    } else {
        leaf(1);
        // Two typing routines would both advance `counter`; stopping has to come first, or it
        // would end the new one too.
        stopAllRoutines();
        start(TextVisible());
    }
    RunData::soundManager->playSingleSfx(turnPageSfx);
}

void StoryCreator::backPage() {
    if (leaving_) return;
    if (pageIndex > 0) {
        leaf(-1);
        // An earlier page appears whole instead of being typed again.
        storyText->maxVisibleCharacters = storyText->characterCount();
    }
    stopAllRoutines();
    RunData::soundManager->playSingleSfx(backPageSfx);
}

void StoryCreator::skipAll() {
    if (leaving_) return;
    logInfo("skipping book, load scene");
    RunData::soundManager->clickNormal();
    start(LoadWorldMap());
}

Routine StoryCreator::LoadWorldMap() {
    leaving_ = true;
    RunData::topBar->startSceneTransition();
    // The story stays loaded until the transition has had its time.
    co_await seconds(TopBar::kTransitionTime);
    scenes().unload(scene::kStory);
    scenes().loadAdditive(scene::kMap);
}

} // namespace vell
