/*
 * Turns the inventory's gear slots into buttons for burning or selling gear. Both modes arm the
 * same priceBtn of each filled slot through armButton and then bind their own handler and caption.
 * Burning ends after one piece and adds a gear reward for the emptied slot, while selling pays
 * gold and leaves the other buttons armed.
 */
#include "engine/ui/button.h"
#include "run/gear_data.h"
#include "run/gear_generator.h"
#include "run/player_inventory.h"
#include "run/top_bar.h"
#include "services/localization.h"
#include "services/sound_manager.h"

#include <utility>

namespace vell {
namespace {

/// Locks the slot's gear and shows its button with nothing bound to it; an empty slot shows none.
Ref<Button> armButton(GearData& slot) {
    // The button is shared by burning and selling, so its old handlers are cleared before a mode
    // connects its own; otherwise one click could run both. Callers must check for null, which
    // stands for an empty slot.
    slot.priceBtn->setActive(bool(slot.GearInSlot));
    if (!slot.GearInSlot) return nullptr;
    slot.GearInSlot->isMovable = false;
    const Ref<Button> button = slot.priceBtn->get<Button>();
    button->clicked.clear();
    return button;
}

void setCaption(Ref<Button> button, std::string caption) {
    button->object()->getInChildren<Text>()->text = std::move(caption);
}

void destroyGear(GearData& slot) {
    // Empties the slot before the gear's object is destroyed, so later checks of GearInSlot see a
    // free slot and not a dying object.
    std::exchange(slot.GearInSlot, nullptr)->object()->destroy();
    slot.priceBtn->setActive(false);
}

} // namespace

void PlayerInventory::activateBurnGearButtons() {
    RunData::topBar->openInvViewBtn->setActive(false);
    for (const Ref<GearData> slot : RunData::gearGen->slots()) {
        const Ref<Button> button = armButton(*slot);
        if (!button) continue;
        button->clicked.connect([self = Ref(this), slot] { self->selectAndBurnGear(slot->object()); });
        button->clicked.connect(Ref(this), &PlayerInventory::normalClickSFX);
        setCaption(button, uiText("inventory.reroll"));
    }
}

void PlayerInventory::selectAndBurnGear(Ref<Object> gearIndex) {
    RunData::topBar->openInvViewBtn->setActive(true);
    // addGearReward uses this position as an index into slots(), so parentInventoryObjs and
    // slots() have to keep the same order.
    gearIndexToBurn = indexOf(RunData::gearGen->parentInventoryObjs, gearIndex);
    logInfo("{} gear selected", gearIndexToBurn);
    // One burn ends the mode: the remaining buttons disappear and the gear that armButton locked
    // can be moved again.
    deactivateBtns();
    unlockGear();
    destroyGear(*gearIndex->get<GearData>());
    addGearReward(gearIndexToBurn);
    closeInvWindowBtn->setActive(true);
}

void PlayerInventory::activateSellGearButtons() {
    for (const Ref<GearData> slot : RunData::gearGen->slots()) {
        const Ref<Button> button = armButton(*slot);
        if (!button) continue;
        // Half the price in whole gold, rounded down: gear priced 75 sells for 37. The handler
        // keeps this value, so the player gets what the caption shows.
        const int price = slot->GearInSlot->gearPrice / 2;
        button->clicked.connect([self = Ref(this), slot, price] {
            self->selectAndSellGear(slot->object(), price);
            RunData::soundManager->playSingleSfx(self->shopSellSfx);
        });
        setCaption(button, std::to_string(price));
    }
}

void PlayerInventory::selectAndSellGear(Ref<Object> gearIndex, int sellPrice) {
    gearIndexToSell = indexOf(RunData::gearGen->parentInventoryObjs, gearIndex);
    destroyGear(*gearIndex->get<GearData>());
    RunData::topBar->gainPlayerGold(sellPrice);
}

} // namespace vell
