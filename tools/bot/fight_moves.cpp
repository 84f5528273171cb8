/*
 * Offers the moves of the hero's turn in a fight. The shown places are read into a Board with the
 * same indices, a Forecast judges that board, and the indices it returns are turned back into
 * slots to drag cards to. Under the random policy, cards, places and target are drawn by lot
 * instead. Everything is read afresh at each call, so the offers fit only the table as it stands.
 */
#include "bot/forecast.h"
#include "bot/handlers.h"
#include "combat/enemy_manager.h"
#include "combat/turn_mngr.h"
#include "run/player_inventory.h"
#include "support/fight.h"
#include "tiles/deck.h"
#include "tiles/executable_skill_tile.h"
#include "tiles/fill.h"
#include "tiles/item.h"
#include "tiles/slot_data.h"
#include "tiles/throw_items.h"

namespace vell::bot {
namespace {

using test::Fight;

/// The shown cells of the grid, then the backpack: the places of a `Board`.
using Places = std::vector<Ref<SlotData>>;

// The order matters: a position in this list is also the position in the Board and in
// Forecast::locked, and the last entry is taken to be a backpack place.
Places placesOnTable() {
    Places places;
    for (const Ref<SlotData> slot : RunData::fill->placedSlots()) {
        if (slot->object()->isShown()) places.push_back(slot);
    }
    return places;
}

Board boardOf(const Places& places) {
    Board board;
    // An empty place becomes null instead of being left out, which keeps the indices in step with
    // `places`.
    for (const Ref<SlotData> slot : places)
        board.push_back(slot->itemInSlot ? slot->itemInSlot->execSkill->definitionInPlay() : nullptr);
    return board;
}

/// Those in the exhaust pile are out of the fight.
int attackersLeft(const Places& places) {
    // Hand, table, draw pile and discard pile are counted together, since a card in any of them
    // can still strike in this fight.
    std::vector<Ref<Item>> cards = Fight::hand();
    for (const Ref<SlotData> slot : places) {
        if (slot->itemInSlot) cards.push_back(slot->itemInSlot);
    }
    const Ref<PlayerInventory> party = RunData::playerInv;
    for (const Ref<Object> pile : {party->cardDrawPile, party->cardDiscardPile}) {
        for (const Ref<Object> card : pile->children()) cards.push_back(card->get<Item>());
    }
    return static_cast<int>(std::ranges::count_if(
        cards, [](Ref<Item> card) { return card && card->skill && Forecast::hits(*card->skill); }));
}

// forHero() assumes full mana and an average group; the figures of the running fight replace these
// here.
Forecast forecastOf(const Places& places) {
    Forecast forecast = Forecast::forHero();
    forecast.rows = RunData::fill->numRows;
    forecast.columns = RunData::fill->numColumns;
    forecast.mana = static_cast<float>(Fight::hero()->playersMana);
    forecast.enemies = static_cast<float>(RunData::enemyMngr->getAliveEnemies().size());
    forecast.turn = RunData::turnMngr->turnCount;
    forecast.attackers = attackersLeft(places);
    for (int place = 0; place < countOf(places); ++place) {
        if (places[place]->itemInSlot && places[place]->itemInSlot->isLocked())
            forecast.locked.push_back(place);
    }
    return forecast;
}

// Empty while the deck's blocker is active, so that no card is offered that cannot be lifted.
std::vector<Ref<Item>> playableHand() {
    if (RunData::deck->deckBlocker->activeSelf()) return {};
    std::vector<Ref<Item>> hand = Fight::hand();
    std::erase_if(hand, [](Ref<Item> card) { return !card->canBeDragged(); });
    return hand;
}

// Null is allowed and refused, so callers may pass the content of an empty place.
bool canBeThrownAway(Ref<Item> card) {
    return card && card->canBeDragged() && card->previousSlotID == Item::kNoSlot;
}

void offerThrow(Moves& moves, Appeal appeal, Ref<Item> card) {
    if (!canBeThrownAway(card)) return;
    // The bin appears only once the card is lifted.
    moves.offerDrag(appeal, card->object(), RunData::throwItems->object());
}

// The body runs only when the move is chosen, so the target is compared at that moment and clicked
// only if it is not yet the hero's. The game is held by reference and must outlive the offer.
void offerAttack(Moves& moves, Appeal appeal, Ref<Player> target) {
    moves.offer(appeal, [&game = moves.game, target] {
        if (Fight::hero()->target != target->object()) game.clickAt(game.centerOf(target));
        game.click("Attack");
    });
}

/// Place the best card, put the board in order, attack the enemy who is nearest to death.
void offerSensibleMoves(Moves& moves, const Places& places, const PlayerList& enemies) {
    const Forecast forecast = forecastOf(places);
    const Board board = boardOf(places);
    for (const Ref<Item> card : playableHand()) {
        const SkillTile* skill = card->execSkill->definitionInPlay();
        // A negative place means that the board is full.
        if (const int place = forecast.bestPlace(board, skill); place >= 0) {
            // A negative forecast counts as 0, so placing a card has a merit of at least 2 and
            // ranks above a swap at 1 and a throw at 0.5. A forecast of 30 gives 32.
            const float value = std::max(forecast.valueWith(board, skill), 0.0f);
            moves.offerDrag({.merit = 2 + value}, card->object(), places[place]->object());
        } else {
            // What lies in the backpack of an orderly board is what it has least use for.
            offerThrow(moves, {.merit = 0.5f}, places.back()->itemInSlot);
        }
    }
    // bestSwap promises a card at `from`, so its item can be used without a test.
    if (const std::optional<Forecast::Swap> swap = forecast.bestSwap(board))
        moves.offerDrag({.merit = 1}, places[swap->from]->itemInSlot->object(), places[swap->to]->object());
    // Needs at least one enemy, which onFight has made sure of.
    offerAttack(moves, {.merit = kOnward.merit},
                std::ranges::min(enemies, {}, [](auto enemy) { return enemy->playersHp; }));
}

void offerCarelessMoves(Moves& moves, const Places& places, const PlayerList& enemies) {
    Places free = places;
    std::erase_if(free, [](Ref<SlotData> slot) { return bool(slot->itemInSlot); });
    // Both lists must hold something before one entry is drawn from each.
    if (const std::vector<Ref<Item>> hand = playableHand(); !hand.empty() && !free.empty()) {
        const Ref<Item> card = moves.random.pick(hand);
        moves.offerDrag({.whim = 20}, card->object(), moves.random.pick(free)->object());
    }
    // Any place may be drawn, so the card can be missing or stuck. The second place may be taken,
    // and is asked whether it accepts the card.
    if (const Ref<Item> card = moves.random.pick(places)->itemInSlot; card && card->canBeDragged()) {
        const Ref<SlotData> place = moves.random.pick(places);
        if (place->accepts(*card)) moves.offerDrag({.whim = 0.5f}, card->object(), place->object());
        offerThrow(moves, {.whim = 0.05f}, card);
    }
    moves.offerClick({.whim = 0.1f}, RunData::deck->undoButton);
    moves.offerClick({.whim = 0.02f}, "SpeedButton");
    offerAttack(moves, {.whim = 1}, moves.random.pick(enemies));
}

} // namespace

void onFight(Moves& moves) {
    if (!Fight::isPlayersTurn()) return;
    const PlayerList enemies = RunData::enemyMngr->getAliveEnemies();
    // With no enemy left there is no target to choose, and both kinds of moves below need one.
    if (enemies.empty()) return moves.offerClick(kOnward, "Attack");

    const Places places = placesOnTable();
    // Every policy but random plays sensibly, and is not offered the top bar here.
    if (moves.options.policy != Policy::random) return offerSensibleMoves(moves, places, enemies);
    offerCarelessMoves(moves, places, enemies);
    offerTopBar(moves);
}

} // namespace vell::bot
