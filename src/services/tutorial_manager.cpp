/*
 * Pages through one tutorial at a time in a single shared window. Opening a tutorial copies its
 * pages and shows the first; each click on the next button moves one page on, and a click on the
 * last page hides the window. The picture comes from the page itself, while title and text are
 * looked up by the page's ID through the localization service.
 */
#include "services/tutorial_manager.h"

#include "engine/storage/definition.h"
#include "engine/ui/image.h"
#include "services/localization.h"
#include "services/run_data.h"
#include "services/sound_manager.h"

namespace vell {

void TutorialStep::read(Fields& fields) {
    fields.require("stepID", stepID);
    fields.read("stepName", stepName);
    fields.require("stepImage", stepImage);
    fields.read("textDescription", textDescription);
}

void Tutorials::read(Fields& fields) {
    fields.require("showUsingTiles", showUsingTiles);
    fields.require("showCards", showCards);
    fields.require("showGears", showGears);
    fields.require("showCompass", showCompass);
    fields.require("showModifierTiles", showModifierTiles);
    fields.require("showChangeEnemies", showChangeEnemies);
    fields.require("showSwapTiles", showSwapTiles);
}

void TutorialManager::onRegister() {
    RunData::tutorialManager = this;
}

void TutorialManager::open(const Tutorial& pages) {
    // Keeps `currentList[0]` valid for `showCurrentPage`; a window that is already open stays on
    // its page.
    if (pages.empty()) return;
    currentList = pages;
    tutorialStep = 0;
    showCurrentPage();
}

void TutorialManager::showCurrentPage() {
    const TutorialStep& page = currentList[tutorialStep];
    createTutorialWindow(page.stepImage, page.stepID);
}

void TutorialManager::createTutorialWindow(const Sprite* tutImg, int ID) {
    tutorialWindow->setActive(true);
    tutorialImage->sprite = tutImg;
    RunData::localization->translateText(tutorialTitle, ID, langugeType::TUTNAME);
    RunData::localization->translateText(tutorialText, ID, langugeType::TUTDESC);
}

void TutorialManager::clickNextBtn() {
    // With three pages, steps 0 and 1 advance; at step 2, 2 + 1 < 3 fails and the window closes.
    if (tutorialStep + 1 < countOf(currentList)) {
        ++tutorialStep;
        showCurrentPage();
    } else {
        tutorialWindow->setActive(false);
    }
    RunData::soundManager->clickNormal();
}

} // namespace vell
