/*
 * Offers the moves for the list of rewards and for the window of a single one. `onReward` tells
 * what the window holds by what is shown: cards first, then artifacts, then attribute points. The
 * button that closes it is offered only when none of these waits for a choice.
 */
#include "bot/appraisal.h"
#include "bot/handlers.h"
#include "engine/ui/button.h"
#include "run/artifact_holder.h"
#include "run/choose_artifacts.h"
#include "run/map_reward_creator.h"
#include "run/player_inventory.h"
#include "tiles/shop_spell_tile.h"

namespace vell::bot {
namespace {

/// A card that is worth less than this only thins out the better ones.
constexpr float kWorthOfGoldInstead = 0.9f;

void offerCards(Moves& moves, const MapRewardCreator& window) {
    const CardAppraiser appraiser;
    for (const Ref<ShopSpellTile> face : window.choosableSpellTiles) {
        if (face->skillTile)
            moves.offerClick({.merit = appraiser.worthOf(face->skillTile), .whim = 1}, face->priceBtn);
    }
    // A card worth 0.8 loses to the gold, one worth 1.2 beats it.
    moves.offerClick({.merit = kWorthOfGoldInstead, .whim = 1}, window.skipCardsGetGold);
}

/// False when there is nothing to choose.
bool offerArtifacts(Moves& moves, const ChooseArtifacts& picker) {
    if (!picker.object()->isShown() || picker.chosenArtifact) return false;
    bool offered = false;
    for (const Ref<ArtifactHolder> holder : picker.choiceOfArtifacts) {
        // Empty holders are skipped; if all are empty, the result is false and `onReward` goes on
        // to the attributes.
        if (!holder->heldArtifact) continue;
        moves.offerClick({.merit = worthOf(*holder->heldArtifact), .whim = 1}, holder->object());
        offered = true;
    }
    return offered;
}

} // namespace

void onRewardList(Moves& moves) {
    // The merit of 1 beats `kOnward`, so the greedy player opens the rows one by one before he
    // turns to `CollectAll`.
    for (const Ref<Button> row : shownUnder<Button>(RunData::playerInv->rewardListTransform))
        moves.offerClick({.merit = 1, .whim = 1}, row->object());
    moves.offerClick(kOnward, "CollectAll");
}

void onReward(Moves& moves) {
    const MapRewardCreator& window = *RunData::playerInv->rewardWindow;
    if (window.skipCardsGetGold->isShown()) return offerCards(moves, window);
    // The `||` stops at the first that has something to offer, so attributes are not offered
    // beside artifacts.
    if (offerArtifacts(moves, *window.artifactChoice) || offerAttributes(moves)) return;
    moves.offerClick(kOnward, "CloseReward");
}

} // namespace vell::bot
