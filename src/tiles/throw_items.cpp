/*
 * Takes a dropped card out of its slot and puts it, hidden, on the exhaust pile, unless it is
 * locked.
 */
#include "tiles/throw_items.h"

#include "run/player_inventory.h"
#include "services/run_data.h"
#include "tiles/fill.h"
#include "tiles/item.h"

namespace vell {

void ThrowItems::onRegister() {
    RunData::throwItems = this;
}

void ThrowItems::onDrop(const PointerEvent& event) {
    const Ref<Item> card = Item::carriedBy(event);
    if (!card || card->isLocked()) return;

    logInfo("Throw away skill");
    // The slot is emptied first, so that checkGemAtSlots runs without the card.
    RunData::fill->slots.at(card->slot)->take();
    RunData::fill->checkGemAtSlots();
    card->moveToPile(RunData::playerInv->cardExhaustPile);
    card->object()->setActive(false);
}

} // namespace vell
