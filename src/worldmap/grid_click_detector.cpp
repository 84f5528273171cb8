/*
 * Sets up the world map when it opens and counts the windows over it. onStart creates the markers,
 * then either resumes at the saved cell or waits for a start to be chosen, and then starts loading
 * the inventory, tooltip and top bar on top. Run-wide state lives in RunData and the hero's cell
 * in the preferences, so both outlast this component. Other code reaches the window count through
 * RunData::gridClick, which is set on registration.
 */
#include "worldmap/grid_click_detector.h"

#include "combat/enemy_groups.h"
#include "combat/player.h"
#include "engine/scene/scenes.h"
#include "grid/cellmosaic.h"
#include "run/player_inventory.h"
#include "run/top_bar.h"
#include "run/top_bar_unit_info_holder.h"
#include "services/keys.h"
#include "services/scene_loading.h"
#include "services/scene_names.h"
#include "services/sound_manager.h"
#include "tiles/collections.h"

namespace vell {
namespace {

/// Keeps the click that closes the last window from reaching the map.
constexpr float kClickDelayAfterWindow = 0.5f;

Routine loadIfMissing(const std::string& sceneName) {
    return loadOverlay(sceneName, "not done loading... " + sceneName);
}

} // namespace

void GridClickDetector::onRegister() {
    scenes().setActive(scene::kMap);
    RunData::gridClick = this;
}

void GridClickDetector::onStart() {
    mosa = Mosa::Cellmosaic::instance();
    // moveToSavePos places and shows these markers, so they must exist before it runs.
    for (Ref<Object>& marker : highlightedCells) {
        marker = highlightedCell->instantiate();
        marker->setActive(false);
    }
    stepsBackFromArtifact = 1;
    if (hasSavedPos()) {
        logInfo("moving to saved pos!!");
        const auto [row, column] = getPlayersSavedLastPos();
        moveToSavePos(row, column);
    } else {
        beginWorld();
    }
    start(LoadSetupScenes());
    randomizeEncounters();
}

void GridClickDetector::beginWorld() {
    logInfo("choose start pos!");
    // Visits are recorded by cell index, and the same index means another cell on a new map.
    RunData::listOfShopsVisited.clear();
    chooseStartPos = true;
    if (!RunData::playerInv) return;
    for (const Ref<Object> unit : RunData::playerInv->playerUnits) {
        if (const Ref<Player> member = unit ? unit->get<Player>() : nullptr)
            member->playersHp = member->playerHpMax;
    }
}

// In a run all three are loaded already, and this ends without a wait.
Routine GridClickDetector::LoadSetupScenes() {
    // Asked before the load, since afterwards the scene is loaded in either case and adoptParty
    // could not tell a run in progress from a fresh one.
    const bool hadInventory = scenes().isLoaded(scene::kInventory);
    Routine inventory = loadIfMissing(scene::kInventory);
    co_await inventory;
    adoptParty(hadInventory);
    Routine tooltip = loadIfMissing(scene::kToolTip);
    co_await tooltip;
    Routine topBar = loadIfMissing(scene::kTopBar);
    co_await topBar;

    RunData::topBar->showTopBar(true);
    RunData::topBar->viewUnitBars(true);
    RunData::topBar->getUnitBars()->updateBars();
    const int level = RunData::playerInv->hero()->playerLv;
    RunData::topBar->updatePlayerLv(level);
    logInfo("player lv is...{}", level);
    logInfo("end scene xsn");
    RunData::topBar->endSceneTransition();
}

void GridClickDetector::adoptParty(bool inventoryWasLoaded) {
    std::vector<Ref<Object>>& party = RunData::playerInv->playerUnits;
    if (inventoryWasLoaded) {
        // Empty references go first, so that the first remaining unit becomes the reference; at(0)
        // throws if none is left.
        std::erase(party, Ref<Object>{});
        playerForReference = party.at(0);
    } else if (!playerForReference->activeSelf() && party.empty()) {
        party.push_back(playerForReference);
        playerForReference->snapTo(RunData::playerInv->object());
        playerForReference->setActive(true);
    }
}

void GridClickDetector::randomizeEncounters() {
    // The first order stands for all five: once it is filled, a reopened map keeps the orders and
    // the place in them.
    if (RunData::tier1EnemiesOrder.empty()) {
        for (std::vector<int>* order :
             {&RunData::tier1EnemiesOrder, &RunData::tier2EnemiesOrder, &RunData::tier4EnemiesOrder,
              &RunData::tier5EnemiesOrder, &RunData::tier7EnemiesOrder}) {
            *order = shuffledPositions(kGroupsPerTier);
        }
        RunData::tierIndex = 0;
    }
    playWorldMapMusic();
}

void GridClickDetector::playWorldMapMusic() {
    if (RunData::currentWorld < countOf(worldMapMusic))
        RunData::soundManager->playMusic(worldMapMusic[RunData::currentWorld], true);
}

void GridClickDetector::setWindowOpen(bool on) {
    if (on) {
        ++windowsOpen;
        logInfo("adding to open window");
    } else if (--windowsOpen <= 0) {
        // With two windows open, closing one leaves 1 and starts no delay; closing the second
        // gives 0 and starts it. A surplus close gives -1, which is put back to 0.
        windowsOpen = 0;
        delayTimer = kClickDelayAfterWindow;
    }
}

void setMapWindowOpen(bool on) {
    if (RunData::gridClick) RunData::gridClick->setWindowOpen(on);
}

void GridClickDetector::openLegend(bool on) {
    if (!on) return;
    RunData::soundManager->clickNormal();
    // An open legend is already counted; counting it twice would leave the map blocked after one
    // close.
    if (RunData::topBar->legendWindow->activeSelf()) return;
    setWindowOpen(true);
    RunData::topBar->openLegend();
    RunData::soundManager->playSingleSfx(genericWhoosh);
}

std::array<int, 2> GridClickDetector::getPlayersSavedLastPos() {
    return {preferences().getInt(pref::kPlayerWorldRow), preferences().getInt(pref::kPlayerWorldCol)};
}

void GridClickDetector::setPlayersLastPos(int row, int col) {
    preferences().setInt(pref::kPlayerWorldRow, row);
    preferences().setInt(pref::kPlayerWorldCol, col);
}

} // namespace vell
