/*
 * Opens and closes the windows reached from the top bar. Inventory, cards and skill tree live in
 * scenes of their own: if the scene isn't loaded yet it is loaded over the current one, otherwise
 * the object that RunData holds for it is switched on. The routines for burning and upgrading
 * cards wait for the card viewer's scene, so they may be started while it still loads. Legend and
 * settings are objects that the top bar holds already and merely switches.
 */
#include "engine/scene/scenes.h"
#include "engine/storage/stores.h"
#include "run/player_inventory.h"
#include "run/skill_tree_controller.h"
#include "run/top_bar.h"
#include "services/scene_loading.h"
#include "services/scene_names.h"
#include "services/sound_manager.h"
#include "tiles/card_view.h"
#include "worldmap/grid_click_detector.h"

namespace vell {
namespace {

constexpr int kClicksToReset = 10;
constexpr int kDebugUpgrades = 2;
constexpr int kDebugUpgradePrice = 250;

} // namespace

void TopBar::openPlayerInventory() {
    if (scenes().isLoaded(scene::kInventory)) {
        RunData::playerInv->enableInventoryWindow(true);
    } else {
        start(LoadSceneAdditive(scene::kInventory));
    }
    RunData::soundManager->playSingleSfx(openEquipment);
}

void TopBar::openCardView() {
    if (scenes().isLoaded(scene::kCardViewer)) {
        logInfo("enabling card viewer from card view");
        RunData::cardView->enableCardViewer();
    } else {
        start(LoadSceneAdditive(scene::kCardViewer));
    }
    RunData::soundManager->playSingleSfx(openCards);
}

void TopBar::openCardChooser() {
    if (scenes().isLoaded(scene::kCardViewer)) {
        logInfo("enabling card chooser from card view");
        RunData::cardView->enableCardChooser();
    } else {
        // A viewer that has just been loaded must still be switched to the chooser, so this path
        // has a routine of its own.
        start(LoadCardChooser(scene::kCardViewer));
    }
    RunData::soundManager->playSingleSfx(openCards);
}

void TopBar::viewSkillTree() {
    if (scenes().isLoaded(scene::kSkillTree)) {
        logInfo("enabling SkillTree (already loaded)");
        RunData::skillTreeReference->enableSkillTreeView(true);
    } else {
        start(LoadSceneAdditive(scene::kSkillTree));
    }
    RunData::soundManager->playSingleSfx(openCards);
}

void TopBar::openLegend() {
    legendWindow->setActive(true);
}

void TopBar::closeLegend() {
    legendWindow->setActive(false);
    setMapWindowOpen(false);
    RunData::soundManager->clickNormal();
}

void TopBar::openSettings() {
    // A second call while the window is open does nothing, not even the click sound.
    if (settingsWindow->activeSelf()) return;
    RunData::soundManager->clickNormal();
    setMapWindowOpen(true);
    settingsWindow->setActive(true);
}

void TopBar::closeSettings() {
    RunData::soundManager->clickNormal();
    setMapWindowOpen(false);
    settingsWindow->setActive(false);
}

void TopBar::resetAllData() {
    // The first nine calls only count. The count isn't set back here, so after the tenth each
    // further call clears again.
    if (++clickCount < kClicksToReset) return;
    preferences().deleteAll();
    clearConfirm->setActive(true);
    logInfo("player prefs cleared");
}

void TopBar::debugCardUpgrade() {
    // This may only start the load; the routine started next waits for the scene.
    openCardView();
    start(activateCardUpgrade(kDebugUpgrades, kDebugUpgradePrice));
}

// Looks once a frame, and goes straight on if the scene is loaded already.
Routine TopBar::activateCardBurn(int amtBurns, int priceToBurn) {
    while (!scenes().isLoaded(scene::kCardViewer)) co_await nextFrame();
    RunData::cardView->activateBurnOption(amtBurns, priceToBurn);
}

Routine TopBar::activateCardUpgrade(int amtUpgrades, int upgradePrice) {
    while (!scenes().isLoaded(scene::kCardViewer)) co_await nextFrame();
    RunData::cardView->activateUpgradeOption(amtUpgrades, upgradePrice);
}

Routine TopBar::LoadSceneAdditive(std::string sceneName) {
    return loadOverlay(std::move(sceneName), "not done loaded");
}

Routine TopBar::LoadCardChooser(std::string sceneName) {
    Routine load = LoadSceneAdditive(std::move(sceneName));
    // RunData::cardView is used below, so the load has to finish first.
    co_await load;
    logInfo("card view loaded, setting up the chooser the chooser now");
    RunData::cardView->enableCardViewer();
    RunData::cardView->enableCardChooser();
}

} // namespace vell
