/*
 * Offers the clicks for the shop, event and story screens. In the shop, each ware gets a worth in
 * attribute points, and offerPurchase sets that worth against its price, so gear, cards,
 * artifacts, recruits and services all compete on one scale. A ware that is too dear or not wanted
 * is still offered, with no merit but a small whim. The handlers only add offers to `moves`, and
 * the ways out of a screen carry kOnward.
 */
#include "bot/appraisal.h"
#include "bot/handlers.h"
#include "combat/player.h"
#include "run/artifact_holder.h"
#include "run/choose_artifacts.h"
#include "run/player_inventory.h"
#include "run/recruit_holder.h"
#include "run/top_bar.h"
#include "tiles/executable_skill_tile.h"
#include "tiles/item.h"
#include "tiles/shop_spell_tile.h"
#include "worldmap/shop_controller.h"

namespace vell::bot {
namespace {

// What the wares are worth, in points of the hero's main attribute, as gear is.
constexpr float kWorthOfRecruit = 8;
// Multiplied by worthOf(artifact): at a factor of 1 the artifact is worth 4 points and is a fair
// buy up to 4 * 130 = 520 gold.
constexpr float kWorthOfBestArtifact = 4;
constexpr float kWorthOfUpgrade = 2;
constexpr float kWorthOfBurn = 1.5f;
/// For each average card by which a new one is better than that.
constexpr float kWorthOfBetterCard = 4;
/// A point that costs more is left on the shelf.
constexpr float kFairPriceOfPoint = 130;
/// A purse that no shelf will empty.
constexpr int kGoldToSpare = 500;

int gold() {
    return RunData::topBar->playerGold;
}

// A merit of 1 means exactly the fair price. A recruit worth 8 at 520 gold gets 8 * 130 / 520 = 2;
// at 1300 gold it would get 0.8, which is cut to 0. A price of 0 is taken as 1 to keep the
// division valid.
void offerPurchase(Moves& moves, Ref<Object> button, int price, float worth) {
    const float merit = worth * kFairPriceOfPoint / static_cast<float>(std::max(price, 1));
    const bool isAffordable = price <= gold();
    moves.offerClick({.merit = isAffordable && merit >= 1 ? merit : 0, .whim = isAffordable ? 0.4f : 0.05f},
                     button);
}

void offerArtifacts(Moves& moves, const ChooseArtifacts& shelf) {
    for (const Ref<ArtifactHolder> holder : shelf.choiceOfArtifacts) {
        if (holder->heldArtifact)
            offerPurchase(moves, holder->buyBtn, holder->price,
                          kWorthOfBestArtifact * worthOf(*holder->heldArtifact));
    }
}

void onArmory(Moves& moves, const ShopController& shop) {
    for (const Ref<GearData> slot : shop.shopGeneratedGear) {
        // Gear is measured in attribute points already, so its gain goes in unscaled.
        if (slot->GearInSlot) offerPurchase(moves, slot->priceBtn, slot->price, gainFrom(*slot->GearInSlot));
    }
    offerArtifacts(moves, *shop.recruitShopArtifactGenerator);
    // A purchase reaches a merit of 100 only at a hundredth of its fair price, so selling spare
    // gear nearly always ranks above buying.
    moves.offerClick({.merit = spareGear().empty() ? 0.0f : 100.0f, .whim = 0.3f}, "SellGear");
    // The purse must still hold kGoldToSpare after the reroll is paid. At 0.5 the merit stays
    // below the 1 that a ware worth buying has at least.
    moves.offerClick({.merit = gold() >= kGoldToSpare + shop.gearRerollPrice ? 0.5f : 0, .whim = 0.2f},
                     "RerollGear");
    moves.offerClick(kOnward, "LeaveArmory");
}

void onMagicShop(Moves& moves, const ShopController& shop) {
    const CardAppraiser appraiser;
    for (const Ref<ShopSpellTile> face : shop.shopGeneratedTiles) {
        // An average card is worth 1, so only the excess counts: 1.5 gives 4 * 0.5 = 2 points,
        // fair up to 260 gold. A card below average gets a negative worth, which offerPurchase
        // turns into no merit.
        if (face->skillTile)
            offerPurchase(moves, face->priceBtn, face->price,
                          kWorthOfBetterCard * (appraiser.worthOf(face->skillTile) - 1));
    }
    offerArtifacts(moves, *shop.cardShopArtifactGenerator);

    // An upgrade pays only if some owned card has one left to take and is better than a dead card.
    const bool canUpgrade =
        std::ranges::any_of(RunData::playerInv->playerCards, [&appraiser](Ref<Item> card) {
            return card && !card->execSkill->isUpgraded && card->skill->skillUpgrade &&
                   appraiser.worthOf(card->skill) > kWorthOfDeadCard;
        });
    // worstOwned() can be null, so it is tested before its worth is asked for.
    const bool hasDeadCard =
        appraiser.worstOwned() && appraiser.worthOf(appraiser.worstOwned()) < kWorthOfDeadCard;
    offerPurchase(moves, Object::find("UpgradeCards"), ShopController::kUpgradePrice,
                  canUpgrade ? kWorthOfUpgrade : 0);
    offerPurchase(moves, Object::find("BurnCards"), ShopController::kBurnPrice,
                  hasDeadCard ? kWorthOfBurn : 0);
    moves.offerClick({.whim = 0.2f}, "RerollCards");
    moves.offerClick({.whim = 0.1f}, "ViewCards");
    moves.offerClick(kOnward, "LeaveMagicShop");
}

void onRecruitmentHouse(Moves& moves, const ShopController& shop) {
    const PlayerInventory& party = *RunData::playerInv;
    // Holding the plus5Attribs artifact counts as having no room, whatever the size of the party.
    const bool hasRoom = countOf(party.playerUnits) < PlayerInventory::kMaxPartySize &&
                         !party.checkHasArtifact(artifactType::plus5Attribs);
    const bool hasRecruit = std::ranges::any_of(
        party.playerUnits, [](Ref<Object> unit) { return unit && unit->get<Player>()->ally; });
    for (const Ref<RecruitHolder> holder : shop.shopGeneratedRecruits)
        offerPurchase(moves, holder->buyBtn, holder->price, hasRoom && !hasRecruit ? kWorthOfRecruit : 0);
    // Worth half a recruit, so fair up to 520 gold, and wanted even when the party has an ally
    // already.
    offerPurchase(moves, shop.currentResUnit->buyBtn, shop.currentResUnit->price,
                  hasRoom ? kWorthOfRecruit / 2 : 0);
    moves.offerClick({.whim = 0.2f}, "NextFallen");
    moves.offerClick({.whim = 0.2f}, "PreviousFallen");
    moves.offerClick(kOnward, "LeaveRecruitmentHouse");
}

// True stands for "Answer1", false for "Answer2". The switch has no default, so a compiler can
// warn of an event that is not listed; the last return covers such a value.
bool prefersFirstAnswer(eventType event) {
    switch (event) {
    case eventType::sacrifice: return heroHealth() > 0.6f;
    case eventType::floatOrb: return !spareGear().empty();
    case eventType::dreamMerchant: return true;
    case eventType::lonelyWoman: return RunData::playerInv->playerUnits.size() == 1;
    case eventType::goblinCarnival: return gold() >= kGoldToSpare;
    case eventType::fallenGladiator: return true;
    case eventType::alienStatue:
    case eventType::magicalWoman:
    case eventType::sneakyAlleyGuy: return false;
    }
    return false;
}

} // namespace

void onShop(Moves& moves) {
    // The canvas is used without a null test, so this handler may run only while it can be found.
    const ShopController& shop = *Object::find("Shop Canvas")->get<ShopController>();
    if (shop.wpnShopWindow->isShown()) onArmory(moves, shop);
    if (shop.spellShopWindow->isShown()) onMagicShop(moves, shop);
    if (shop.recruitShopWindow->isShown()) onRecruitmentHouse(moves, shop);
    offerTopBar(moves);
}

void onEvent(Moves& moves) {
    const bool first = prefersFirstAnswer(eventOnScreen());
    // The chosen answer gets all the merit, while both have the same whim, so a choice by whim
    // favours neither.
    moves.offerClick({.merit = first ? 1.0f : 0, .whim = 1}, "Answer1");
    moves.offerClick({.merit = first ? 0 : 1.0f, .whim = 1}, "Answer2");
    moves.offerClick(kOnward, "LeaveEvent");
}

void onStory(Moves& moves) {
    moves.offerClick(kOnward, "StoryNext");
    moves.offerClick({.whim = 0.2f}, "StoryBack");
    moves.offerClick({.whim = 0.1f}, "StorySkip");
}

} // namespace vell::bot
