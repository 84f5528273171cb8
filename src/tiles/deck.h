#pragma once

#include "services/prelude.h"

namespace vell {

/// How many cards may go from the hand to the grid or the backpack in this turn, and the controls that show
/// it.
class PlacementBudget : public Component {
public:
    int choicesMade = 0;
    int maxChoices = 1;
    /// For developers: the hand is never blocked and never drawn anew.
    bool debugMode = false;

    Ref<Object> rollBtn;
    Ref<Object> runQueueBtn;
    /// Covers the hand once the budget is spent.
    Ref<Object> deckBlocker;
    Ref<Object> undoButton;

    void onStart() override;

    void incrChoice();
    void resetChoices();
    /// For one sweep.
    void incrMaxChoice();
    void resetMaxChoice() { maxChoices = 1; }
    int getChoices() const { return choicesMade; }
    int getMaxChoices() const { return maxChoices; }

    void deactivateDeckBlock() { deckBlocker->setActive(false); }
    void setRunQueueBtn(bool activated) { runQueueBtn->setActive(activated); }

private:
    virtual void onChoicesChanged() {}
};

/// The fight's placement budget with its prompt, and the run's deck as skill IDs.
class Deck : public PlacementBudget {
public:
    std::vector<int> DeckIDs;
    /// The cards discarded after their play in this fight.
    std::vector<int> DiscardIDs;

    Ref<Object> chooseXCardsHolder;
    Ref<Text> chooseXCardsTxt;

    void onRegister() override;
    void onStart() override;

    /// Shows or hides the prompt, and brings its number up to date.
    void showChooseXCards(bool activate);

private:
    void onChoicesChanged() override { showChooseXCards(true); }
};

/// A placement budget without a prompt, whose deck is a list of objects.
class DeckObjectHolder : public PlacementBudget {
public:
    std::vector<Ref<Object>> DeckIDs;

    void onRegister() override;
};

} // namespace vell
