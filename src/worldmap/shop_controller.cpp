/*
 * Opens the shop chosen on the map, fills it with wares and guards its gold. On start the shop
 * type is read from the grid's click handler, then the window is shown, the wares are made and,
 * for the recruitment house, the resurrection card is prepared. Purchases go through checkGold or
 * pay before they change anything.
 */
#include "worldmap/shop_controller.h"

#include "run/choose_artifacts.h"
#include "run/top_bar.h"
#include "services/error_messages.h"
#include "services/sound_manager.h"

#include <cstdint>

namespace vell {
namespace {

/// By `ShopType`.
constexpr std::array kWares{"items", "spells", "recruits"};

} // namespace

// The map seeds the generator with the run's seed at every load; the wares must not follow from that.
void ShopController::onEnable() {
    rng().reseed(static_cast<std::int32_t>(clockSeed()));
}

void ShopController::onStart() {
    const ShopType type = RunData::gridClick->shopType;
    open(type);
    stock(type);
    // Done here and not in stock, so a restock leaves the resurrection card as it was.
    if (type == ShopType::RecruitmentHouse) initializeRessurect();
}

void ShopController::restock(ShopType type) {
    logInfo("new shop remake {}", kWares.at(static_cast<int>(type)));
    stock(type);
}

void ShopController::stock(ShopType type) {
    switch (type) {
    case ShopType::Armory:
        generateShopGear();
        recruitShopArtifactGenerator->genShopArtifacts();
        break;
    case ShopType::MagicShop:
        generateShopSpells();
        cardShopArtifactGenerator->genShopArtifacts();
        break;
    case ShopType::RecruitmentHouse: generateShopRecruit(); break;
    }
}

void ShopController::open(ShopType type) {
    switch (type) {
    case ShopType::Armory: enableWpnShopWindow(true); break;
    case ShopType::MagicShop: enableSplShopWindow(true); break;
    case ShopType::RecruitmentHouse: enableRecruitShopWindow(true); break;
    }
}

// The map counts the window before it opens.
void ShopController::enableWindow(Ref<Object> window, bool on) {
    // Opening starts the shop's music and ends the scene transition; closing tells the map that
    // its window is gone and gives it back its own music.
    window->setActive(on);
    if (on) {
        playSHopMusic();
        RunData::topBar->endSceneTransition();
    } else {
        RunData::soundManager->clickNormal();
        RunData::gridClick->setWindowOpen(false);
        RunData::gridClick->playWorldMapMusic();
    }
}

void ShopController::playSHopMusic() {
    RunData::soundManager->playMusic(rng().pick(shopMusics), true);
}

bool ShopController::checkGold(int price) {
    if (RunData::topBar->checkAffordable(price)) return true;
    logInfo("you cannot afford this item!!!!! AHHHHH!!!!!");
    return false;
}

bool ShopController::pay(int price) {
    // Nothing is taken on a refusal, so callers can make pay the last test before they hand over
    // the goods.
    if (!checkGold(price)) return false;
    RunData::topBar->updatePlayerGold(price);
    return true;
}

} // namespace vell
