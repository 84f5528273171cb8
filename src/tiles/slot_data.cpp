/*
 * Checks a dropped card against the slot's rules and moves it in when none forbids it. Past
 * refusal, onDrop empties the card's old slot, sends any occupant there, takes the card in and
 * then runs checkGemAtSlots. Card and slot record each other in itemInSlot and card->slot, and
 * hold sets both.
 */
#include "tiles/slot_data.h"

#include "engine/input/pointer.h"
#include "run/player_inventory.h"
#include "services/run_data.h"
#include "tiles/deck.h"
#include "tiles/executable_skill_tile.h"
#include "tiles/fill.h"
#include "tiles/item.h"
#include "tiles/skill_tile.h"

#include <utility>

namespace vell {

std::string_view SlotData::refusal(const Item& card) const {
    if (card.isLocked() || (itemInSlot && itemInSlot->isLocked())) return "cannot move a locked tile";

    const bool fromHand = RunData::fill->isHandSlot(card.slot);
    if (RunData::fill->isHandSlot(id)) {
        return fromHand ? "trying to reorg hand panel, reject for now..."
                        : "coming from queue, trying to put back into hand";
    }
    // Only a card from outside the hand may land on an occupied slot, because onDrop then swaps
    // the two.
    return fromHand && itemInSlot ? "cannot drop in occupied space" : "";
}

bool SlotData::accepts(const Item& card) const {
    return card.slot != id && refusal(card).empty();
}

void SlotData::hold(Ref<Item> card) {
    itemInSlot = card;
    card->slot = id;
    card->object()->snapTo(object());
    card->object()->setSiblingIndex(0);
}

Ref<Item> SlotData::take() {
    return std::exchange(itemInSlot, nullptr);
}

void SlotData::onDrop(const PointerEvent& event) {
    const Ref<Item> card = Item::carriedBy(event);
    if (!card || card->slot == id) return;
    if (const std::string_view reason = refusal(*card); !reason.empty()) return logInfo("{}", reason);

    Fill& fill = *RunData::fill;
    if (fill.isHandSlot(card->slot)) RunData::deck->incrChoice();
    if (!card->beenChosen) card->previousSlotID = card->slot;
    card->beenChosen = true;

    // The old slot is looked up before hold overwrites card->slot, and emptied before the swap, or
    // take would remove the occupant just put there. From slot 7 onto an occupied slot 3: slot 7
    // is cleared, receives slot 3's card, and slot 3 takes the new one.
    SlotData& origin = *fill.slots.at(card->slot);
    origin.take();
    if (itemInSlot) origin.hold(take());
    hold(card);

    fill.checkGemAtSlots();
}

void SlotData::checkAbilityWhenChosen() {
    const SkillTile& skill = *itemInSlot->skill;
    if (!skill.whenChosen || !skill.addCopyToDiscard) return;
    // The slot must hold a card by now. An amtCopies of zero or less makes none.
    for (int copy = 0; copy < skill.amtCopies; ++copy) {
        RunData::playerInv->createCardGiveToPlayer(skill.ID, /*isTemporary=*/true, /*intoDiscard=*/true,
                                                   itemInSlot->execSkill->isUpgraded);
    }
}

} // namespace vell
