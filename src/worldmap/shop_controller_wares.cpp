/*
 * Fills the shelves of the armory and the magic shop, sells from them and opens the card and
 * inventory views. Generating clears what is still on a shelf before it puts new wares there.
 * Buying checks that the holder is full, takes the gold, passes the goods to the player and then
 * empties the holder, so that the next round cannot touch what was sold.
 */
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "run/findable_cards.h"
#include "run/gear_data.h"
#include "run/gear_generator.h"
#include "run/player_inventory.h"
#include "run/top_bar.h"
#include "services/flags.h"
#include "services/keys.h"
#include "services/scene_loading.h"
#include "services/scene_names.h"
#include "services/sound_manager.h"
#include "services/tutorial_manager.h"
#include "tiles/shop_spell_tile.h"
#include "tiles/skill_tile.h"
#include "worldmap/shop_controller.h"

namespace vell {
namespace {

constexpr int kRerollPriceStep = 25;
/// Burns or upgrades for one opening of the card viewer.
constexpr int kMostServices = 99;

} // namespace

void ShopController::generateShopGear() {
    logInfo("generating new shop gear!");
    for (const Ref<GearData> slot : shopGeneratedGear) {
        // Only unsold gear is still in its slot here; buyGearButton empties the slots it sells
        // from.
        if (slot->GearInSlot) slot->GearInSlot->object()->destroy();
        const Ref<Gear> gear = RunData::gearGen->generateShopGear(slot->slotGearType)->get<Gear>();
        slot->hold(gear);
        slot->setPrice(gear->gearPrice);
        slot->priceBtn->setActive(true);
        gear->isMovable = false;
    }
}

void ShopController::rerollShopGear() {
    if (!pay(gearRerollPrice)) return;
    RunData::soundManager->playSingleSfx(rerollSfx);
    // The rise applies to the next reroll: one that costs 50 leaves the price at 75.
    gearRerollPrice += kRerollPriceStep;
    reRollPriceText->text = std::to_string(gearRerollPrice);
    generateShopGear();
}

void ShopController::buyGearButton(Ref<GearData> gearHolder) {
    // The slot is tested before payment, so an empty one takes no gold.
    if (!gearHolder->GearInSlot || !pay(gearHolder->price)) return;
    RunData::gearGen->setGearToPlayer(gearHolder->GearInSlot->object());
    // Without this the next generateShopGear would destroy gear that the player now owns.
    gearHolder->GearInSlot = nullptr;
    gearHolder->priceBtn->setActive(false);
    RunData::soundManager->playSingleSfx(buySomething);
    if (raiseFlag(pref::kFirstTimeGear)) RunData::tutorialManager->showWhereGears();
}

void ShopController::openPlayerInventoryToSell() {
    // When the inventory scene is not loaded, the call only starts loading it. The window and the
    // sell buttons are switched on by a call that finds it loaded.
    if (!scenes().isLoaded(scene::kInventory)) {
        start(loadOverlay(scene::kInventory));
        return;
    }
    RunData::playerInv->enableInventoryWindow(true);
    RunData::playerInv->activateSellGearButtons();
}

void ShopController::generateShopSpells() {
    std::vector<int> offered;
    for (const Ref<ShopSpellTile> holder : shopGeneratedTiles) {
        // Erased before the draw, so a holder for which no card is found shows nothing from the
        // last round.
        holder->eraseTile();
        const std::optional<int> position = drawFindableCard(offered);
        if (!position) continue;
        // The draw gives a position in the unlocked list, not a skill ID. If that list held 7, 9
        // and 15, position 2 would give ID 15, and skillTiles[15] would be shown.
        offered.push_back(RunData::UnlockedFindableSkills[*position]);
        holder->setTile(RunData::playerInv->skillTiles[offered.back()]);
        holder->setEnabled(true);
    }
}

void ShopController::buySpellTileButton(Ref<ShopSpellTile> tileHolder) {
    if (!tileHolder->skillTile || !pay(tileHolder->price)) return;
    // The ID is kept in a local because eraseTile clears the holder below.
    const int skillID = tileHolder->skillTile->ID;
    logInfo("the bought spell ID is: {}", skillID);
    // The purchase is recorded twice: as an ID in the hero's skill list and as a card in the
    // inventory.
    RunData::currentHeroSkillList.push_back(skillID);
    RunData::playerInv->createCardGiveToPlayer(skillID, false, false, false);
    tileHolder->setEnabled(false);
    tileHolder->eraseTile();
    RunData::soundManager->playSingleSfx(buySomething);
    if (raiseFlag(pref::kFirstTimeCard)) RunData::tutorialManager->showWhereCards();
}

void ShopController::shopBurnCards() {
    RunData::topBar->openCardView();
    // The price is passed along and not paid here, so opening the viewer costs nothing in itself.
    start(RunData::topBar->activateCardBurn(kMostServices, kBurnPrice));
}

void ShopController::shopUpgradeCards() {
    RunData::topBar->openCardView();
    start(RunData::topBar->activateCardUpgrade(kMostServices, kUpgradePrice));
}

void ShopController::openCardView() {
    start(loadOverlay(scene::kCardViewer));
}

} // namespace vell
