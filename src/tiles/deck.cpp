/*
 * Counts the cards placed against a maximum and covers the hand once it is reached. Counting and
 * resetting both end in onChoicesChanged, through which Deck rewrites its prompt with the choices
 * left. Raising the maximum by itself updates neither the cover nor the prompt.
 */
#include "tiles/deck.h"

#include "services/localization.h"
#include "services/run_data.h"

namespace vell {
namespace {

// The prompt's words before and after its number.
constexpr int kChooseRow = 46;
constexpr int kCardsRow = 77;

} // namespace

void PlacementBudget::onStart() {
    if (rollBtn) rollBtn->setActive(debugMode);
    setRunQueueBtn(true);
}

void PlacementBudget::incrChoice() {
    undoButton->setActive(true);
    // Under this flag nothing is counted and the prompt stays as it is, whereas the member
    // debugMode still counts and only keeps the hand uncovered.
    if (RunData::DEBUG_MODE) return;
    ++choicesMade;
    if (choicesMade >= maxChoices && !debugMode) deckBlocker->setActive(true);
    onChoicesChanged();
}

void PlacementBudget::resetChoices() {
    logInfo("choices are being reset!");
    choicesMade = 0;
    deactivateDeckBlock();
    onChoicesChanged();
}

void PlacementBudget::incrMaxChoice() {
    ++maxChoices;
    logInfo("amt max choices is {}", maxChoices);
}

void Deck::onRegister() {
    RunData::deck = this;
}

void Deck::onStart() {
    PlacementBudget::onStart();
    if (!debugMode) DeckIDs = RunData::currentHeroSkillList;
    showChooseXCards(true);
}

void Deck::showChooseXCards(bool activate) {
    chooseXCardsHolder->setActive(activate);
    const auto word = [this](int row) {
        return RunData::localization->translateandReturnString(chooseXCardsTxt, row, langugeType::UI);
    };
    chooseXCardsTxt->text =
        fmt::format("{} {} {}", word(kChooseRow), maxChoices - choicesMade, word(kCardsRow));
}

void DeckObjectHolder::onRegister() {
    RunData::deckObjectHolder = this;
}

} // namespace vell
