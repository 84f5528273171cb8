/*
 * Starts, drives and ends the sweep that plays the cards. runQueue checks that the turn may start,
 * commits the placed cards and sets canRun; from then on onUpdate moves the sweep frame by frame,
 * until checkSliderUpdate starts endQueue, which clears the sweep and passes the turn to the
 * friends. Until the commit, undoTilChoices can take placements back: previousSlotID marks a card
 * as placed but not yet committed.
 */
#include "tiles/queue.h"

#include "combat/friendly_manager.h"
#include "combat/turn_mngr.h"
#include "engine/core/game_time.h"
#include "services/error_messages.h"
#include "services/sound_manager.h"
#include "services/ui_behaviours.h"
#include "tiles/deck.h"
#include "tiles/executable_skill_tile.h"
#include "tiles/fill.h"
#include "tiles/item.h"
#include "tiles/tile_generator.h"

namespace vell {
namespace {

constexpr float kPauseBeforeFriends = 0.5f;

} // namespace

Queue::Activity Queue::beginActivity() {
    // The copy itself is the signal: while a keeper holds one, the use count is above 1, and
    // dropping it lowers the count again.
    return RunData::queue ? RunData::queue->activity_ : nullptr;
}

void Queue::onRegister() {
    RunData::queue = this;
}

void Queue::onStart() {
    updateLastOccupiedInex();
}

void Queue::onUpdate() {
    if (!canRun) return;
    // Lifts a pause whose caller never did, once nothing holds an activity.
    if (!isAnythingUnderWay()) queuePaused = false;
    checkSliderUpdate();
    updateLastOccupiedInex();
}

void Queue::pauseQueue(bool pause) {
    logInfo("queue pause {}", pause);
    if (canRun) queuePaused = pause;
}

void Queue::runQueue() {
    if (canRun || !mayStart()) return;

    Deck& deck = *RunData::deck;
    deck.undoButton->setActive(false);
    resetInstances();
    totTilesThisQueue = 0;
    attacksThisQueue = 0;
    sweepStart_ = gameTime().now;
    RunData::friendMngr->updateAnyPlayerChanges();
    if (!deck.debugMode) {
        deck.runQueueBtn->get<SimpleUIButton>()->clickStartQueue();
        // An unused placement lapses: made later, its undo would reach into the next hand.
        deck.deckBlocker->setActive(true);
    }
    commitCards();

    RunData::soundManager->clickNormal();
    // Set only after the cards are committed, because from here on each frame moves the sweep and
    // attacks are counted.
    canRun = true;
    deck.showChooseXCards(false);
    // Lets the next turn warn again.
    moreCardsWarning_ = false;
}

bool Queue::hasAttacksLeft() const {
    return !canRun ||
           (attacksThisQueue < kMostAttacksInSweep && gameTime().now - sweepStart_ < kLongestSweep);
}

bool Queue::spendAttack() {
    if (!hasAttacksLeft()) return false;
    if (canRun) ++attacksThisQueue;
    return true;
}

bool Queue::mayStart() {
    const Fill& fill = *RunData::fill;
    // Every card can be burnt, and the fight must go on without one.
    const bool hasCardToPlace = Fill::countCards(fill.handSlots()) > 0;
    if (RunData::turnMngr->turnCount == 0 && !fill.checkAnyOccupiedCells() && hasCardToPlace) {
        RunData::errorMessages->showErrorMsg(ErrorRow::PlaceOneTile);
        return false;
    }
    const Deck& deck = *RunData::deck;
    // With 3 choices and 2 made, the first press is refused and sets the flag, so the second gets
    // through. With a single choice there is no warning.
    if (deck.choicesMade < deck.maxChoices && deck.maxChoices >= 2 && !moreCardsWarning_) {
        RunData::errorMessages->showErrorMsg(ErrorRow::CanChooseAnotherCard);
        moreCardsWarning_ = true;
        return false;
    }
    return true;
}

void Queue::resetInstances() {
    for (const Ref<SlotData> slot : RunData::fill->slots) {
        if (slot->itemInSlot) slot->itemInSlot->execSkill->restoreInstances();
    }
}

void Queue::commitCards() {
    for (const Ref<SlotData> slot : RunData::fill->slots) {
        const Ref<Item> card = slot->itemInSlot;
        if (!card) continue;
        // Reads previousSlotID before it is cleared, so the ability check runs only for cards
        // placed this turn. Once it is cleared, undo passes the card by, and dragging a chosen
        // card turns throwItems on.
        if (card->previousSlotID != Item::kNoSlot) slot->checkAbilityWhenChosen();
        card->previousSlotID = Item::kNoSlot;
        card->execSkill->player = RunData::friendMngr->hero();
        card->execSkill->init();
        RunData::fill->activateGemAtSlot(slot->id, true);
    }
    RunData::tileGen->updateDecksCount();
}

Routine Queue::endQueue() {
    logInfo("end of queue is running =-=-=-=-=-=-");
    // Comes first: with canRun cleared, onUpdate cannot end the sweep a second time during the
    // pause below.
    resetSliders();
    restoreColors();
    RunData::deck->resetMaxChoice();
    if (RunData::deck->debugMode) RunData::deck->resetChoices();

    co_await seconds(kPauseBeforeFriends);
    friendliesTurn();
}

void Queue::resetSliders() {
    canRun = false;
    std::ranges::fill(rows_, RowSweep{});
}

void Queue::restoreColors() {
    for (const Ref<SlotData> slot : RunData::fill->slots) {
        if (slot->itemInSlot) slot->itemInSlot->execSkill->setColorDim(false);
        // Outside the check for a card, so that a cell emptied during the sweep has its gem put
        // out too.
        RunData::fill->activateGemAtSlot(slot->id, false);
    }
}

void Queue::friendliesTurn() {
    start(RunData::turnMngr->takeFriendlyTurns());
}

void Queue::undoTilChoices() {
    Fill& fill = *RunData::fill;
    for (const Ref<SlotData> slot : fill.placedSlots()) {
        const Ref<Item> card = slot->itemInSlot;
        if (!card || card->previousSlotID == Item::kNoSlot) continue;
        fill.slots.at(card->previousSlotID)->hold(slot->take());
        card->previousSlotID = Item::kNoSlot;
        card->beenChosen = false;
    }
    // Follows the moves, because it goes by which cells still hold a card.
    fill.checkGemAtSlots();
    RunData::deck->resetChoices();
    RunData::deck->undoButton->setActive(false);
    RunData::soundManager->playSingleSfx(playQueue);
}

} // namespace vell
