/*
 * Offers the moves in the inventory and in the card window, and the buttons of the top bar that
 * open them. `nextGearMove` links the two sides: while it finds something to put on, opening the
 * inventory outranks the rest, and inside it the drag comes before trades and closing. A window
 * without its close button demands a choice, so merits are then reckoned to find the smallest
 * loss. Otherwise the greedy player takes what gains something and closes the window.
 */
#include "bot/appraisal.h"
#include "bot/handlers.h"
#include "run/gear_generator.h"
#include "run/player_inventory.h"
#include "run/top_bar.h"
#include "tiles/card_view.h"
#include "tiles/shop_spell_tile.h"

namespace vell::bot {
namespace {

using test::Game;

/// Comes before any step on the map and any purchase.
constexpr float kMeritOfDressing = 1000;

void offerTrades(Moves& moves, bool isForced) {
    // Nothing counts as spare until the gear is in place, so a piece that is still to be worn is
    // not given away.
    const std::vector<Ref<GearData>> spare = nextGearMove() ? std::vector<Ref<GearData>>{} : spareGear();
    for (const Ref<GearData> slot : RunData::gearGen->slots()) {
        if (!slot->GearInSlot) continue;
        // When forced, the least worthy goes first: a worth of 0 gives 1, a worth of 4 gives 0.2.
        // Both stay below the 2 of spare gear.
        const float merit = contains(spare, slot) ? 2 : isForced ? 1 / (1 + worthOf(*slot->GearInSlot)) : 0;
        moves.offerClick({.merit = merit, .whim = 0.3f}, slot->priceBtn);
    }
}

void offerGearDrag(Moves& moves, Appeal appeal, Ref<Gear> gear, Ref<GearData> slot) {
    if (!gear || !slot->accepts(*gear)) return;
    moves.offerDrag(appeal, gear->object(), slot->object());
}

void offerDeckEdits(Moves& moves, const CardView& view) {
    for (const Ref<ShopSpellTile> face : view.libraryOfCards) {
        // Without merit, so the greedy player leaves the deck as it is.
        moves.offerClick({.whim = 1}, face->addToDeckBtn);
        moves.offerClick({.whim = 0.3f}, face->removeFromDeckBtn);
    }
}

void offerCardServices(Moves& moves, const CardView& view) {
    const bool isForced = !view.closeWindowBtn->isShown();
    // The price holds offers back only when the window can be closed; a forced choice is offered
    // whatever the purse holds.
    if (!isForced && RunData::topBar->playerGold < view.priceAsked()) return;
    const CardAppraiser appraiser;
    for (const Ref<ShopSpellTile> face : view.listOfCards) {
        if (!face->enabled()) continue;
        const float worth = appraiser.worthOf(face->skillTile);
        // A forced burn needs a merit above 0 for every card, highest for the worst; the `max`
        // keeps the divisor at 1 or more. A free one has a merit only for cards worth less than
        // `kWorthOfDeadCard`.
        const float toBurn = isForced ? 1 / (1 + std::max(worth, 0.0f)) : kWorthOfDeadCard - worth;
        moves.offerClick({.merit = view.mode() == CardView::Mode::Burn ? toBurn : worth, .whim = 0.2f},
                         face->priceBtn);
    }
}

} // namespace

void onInventory(Moves& moves) {
    if (Game::isShown("KickQuestion")) {
        // Has no merit, so only the careless player ever sends a member away.
        moves.offerClick({.whim = 0.3f}, "ConfirmKick");
        return moves.offerClick(kOnward, "RejectKick");
    }
    const PlayerInventory& inventory = *RunData::playerInv;
    offerTrades(moves, !inventory.closeInvWindowBtn->isShown());
    if (const std::optional<GearMove> move = nextGearMove())
        offerGearDrag(moves, {.merit = 3}, move->gear, move->slot);

    const std::vector<Ref<GearData>> slots = RunData::gearGen->slots();
    const Ref<Gear> anyGear = moves.random.pick(slots)->GearInSlot;
    // For the careless player, who gets no whim from the sensible drag above. Two slots are drawn
    // blindly, and `offerGearDrag` drops the pair if the first is empty or the second does not
    // accept the piece.
    offerGearDrag(moves, {.whim = 5}, anyGear, moves.random.pick(slots));
    const int member = moves.random.range(0, countOf(inventory.playerUnits));
    moves.offerClick({.whim = 0.5f}, fmt::format("PartyMember{}", member));
    moves.offerClick({.whim = 0.3f}, fmt::format("Kick{}", member));
    moves.offerClick(kOnward, inventory.closeInvWindowBtn);
}

void onCards(Moves& moves) {
    const CardView& view = *RunData::cardView;
    // The question about an upgrade is settled before any other card is offered. Without enough
    // gold, cancelling is all that is left.
    if (view.upgradeWindow->isShown()) {
        if (RunData::topBar->playerGold >= view.priceAsked())
            moves.offerClick({.merit = 1, .whim = 2}, "AcceptUpgrade");
        return moves.offerClick(kOnward, "CancelUpgrade");
    }
    if (view.mode() == CardView::Mode::DeckEdit) {
        offerDeckEdits(moves, view);
    } else if (view.mode() != CardView::Mode::View) {
        offerCardServices(moves, view);
    }
    moves.offerClick(kOnward, view.closeWindowBtn);
}

void offerTopBar(Moves& moves) {
    moves.offerClick({.merit = nextGearMove() ? kMeritOfDressing : 0, .whim = 0.06f}, "OpenInventory");
    for (const char* button : {"OpenCards", "OpenSkillTree", "OpenSettings"})
        moves.offerClick({.whim = 0.015f}, button);
}

} // namespace vell::bot
