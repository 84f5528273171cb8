/*
 * Compares the game's state with rules that must hold and notes each breach as a line of text.
 * checkState runs the checks of log, cards, gear and window counter, while checkTexts has to be
 * called separately. Faults are kept in a set, so repeating a check on the same fault adds
 * nothing.
 */
#include "bot/invariants.h"

#include "engine/ui/image.h"
#include "run/gear.h"
#include "run/gear_data.h"
#include "run/gear_generator.h"
#include "run/player_inventory.h"
#include "support/fight.h"
#include "tiles/fill.h"
#include "tiles/item.h"
#include "tiles/shop_spell_tile.h"
#include "tiles/slot_data.h"
#include "worldmap/grid_click_detector.h"

namespace vell::bot {
namespace {

/// The map counts a window a little before it appears.
constexpr double kSecondsUntilStuck = 10;

// Climbs to the root first, so the path reads from the outermost object down.
std::string pathOf(Ref<Object> object) {
    return object->parent() ? pathOf(object->parent()) + "/" + object->name : object->name;
}

/// A confused card shows question marks on purpose.
bool isOnConfusedCard(Ref<Text> text) {
    const Ref<ShopSpellTile> face = text->object()->getInParent<ShopSpellTile>();
    return face && face->spellIcon->sprite == face->confusedImg;
}

} // namespace

void Invariants::checkState(Screen screen) {
    // The exchange stores the new count at once, so an error counts as news only at the first
    // check after it.
    if (const int errors = loggedErrorCount(); std::exchange(errorsSeen_, errors) != errors)
        note("an error was logged");
    checkCards();
    checkGear();
    checkWindowCounter(screen);
}

void Invariants::checkCards() {
    if (!RunData::playerInv) return;
    const std::vector<Ref<Item>>& deck = RunData::playerInv->playerCards;
    for (const Ref<Item> card : deck) {
        // Compares the card objects, so two separate cards of the same skill are no fault.
        if (card && std::ranges::count(deck, card) > 1)
            note(fmt::format("{} is in the deck twice", card->skill->skillName));
    }
    if (test::Fight::isOver()) return;
    for (const Ref<SlotData> slot : RunData::fill->slots) {
        const Ref<Item> card = slot->itemInSlot;
        if (!card) continue;
        const Ref<Object> parent = card->object()->parent();
        // The slot number must match at all times, but a card being dragged may hang under another
        // parent.
        if (card->slot != slot->id || (parent != slot->object() && !card->isDragged()))
            note(fmt::format("{} is in {} and in {}", card->skill->skillName, slot->object()->name,
                             parent->name));
    }
}

void Invariants::checkGear() {
    if (!RunData::gearGen) return;
    for (const Ref<GearData> slot : RunData::gearGen->slots()) {
        // Gear in a slot must name that same slot as its original parent.
        if (slot->GearInSlot && slot->GearInSlot->originalParent != slot->object())
            note(fmt::format("the gear of {} is also somewhere else", slot->object()->name));
    }
}

void Invariants::checkWindowCounter(Screen screen) {
    // The clock restarts whenever another screen is up or the count is zero, so only a count that
    // stays above zero on the map for more than ten seconds on end is noted.
    if (screen != Screen::Map || RunData::gridClick->windowsOpen == 0) counterSoundAt_ = gameTime().realNow;
    if (gameTime().realNow - counterSoundAt_ > kSecondsUntilStuck) note("the map's window counter is stuck");
}

void Invariants::checkTexts() {
    for (const Ref<Text> text : test::Game::shownTexts()) {
        if (text->text.find("???") != std::string::npos && !isOnConfusedCard(text))
            note(fmt::format("{} shows \"{}\"", pathOf(text->object()), text->text));
        // Tested apart from the question marks, so one text can be noted for both.
        if (text->overflows())
            note(fmt::format("{} overflows with \"{}\"", pathOf(text->object()), text->text));
    }
}

} // namespace vell::bot
