/*
 * Leads from the collected rewards back to the map. closeAndCollectAll() closes the reward
 * windows, then starts routines according to which scene is loaded: an event is just unloaded,
 * while a fight is replaced by the map or, after a boss, by the next world. The routines finish
 * later, so the scenes have not yet changed when it returns.
 */
#include "combat/enemy_manager.h"
#include "combat/friendly_manager.h"
#include "engine/scene/scenes.h"
#include "run/player_inventory.h"
#include "run/top_bar.h"
#include "services/keys.h"
#include "services/scene_loading.h"
#include "services/scene_names.h"
#include "worldmap/grid_click_detector.h"
#include "worldmap/touch_drag_camera.h"

namespace vell {
namespace {

// Switches the drag component off and on again; without a map camera that carries one, nothing
// happens.
void restartMapDrag() {
    if (!RunData::gridClick || !RunData::gridClick->ourCamera) return;
    if (const Ref<TouchDragCamera> drag = RunData::gridClick->ourCamera->get<TouchDragCamera>()) {
        drag->setEnabled(false);
        drag->setEnabled(true);
    }
}

} // namespace

void PlayerInventory::closeAndCollectAll() {
    logInfo("collect all the stuff!");
    if (isLeaving_) return;
    if (mustClaimRewards()) {
        logInfo("children still active - collect all rewards plz");
        return;
    }
    // Set before any routine starts, so a second call cannot unload the same scene twice.
    isLeaving_ = true;
    clearVictoryListObjs();
    collectAllRewardBtn->setActive(false);
    rewardListWindow->setActive(false);
    setMapWindowOpen(false);

    if (scenes().isLoaded(scene::kEvent)) start(unloadEventScene());
    if (scenes().isLoaded(scene::kFight)) leaveFight();
}

void PlayerInventory::leaveFight() {
    // Has to come before the fight scene is unloaded, or party units still in it would go with it.
    RunData::friendMngr->movePlayerUnitsToInventory();
    bkDrop->setActive(false);
    if (RunData::enemyMngr->checkIsBoss()) {
        logInfo("boss detecting, loaing next world!");
        start(loadNextWorld());
    } else {
        // The two routines run side by side: the unload begins at once, while the map waits for
        // the transition time and not for the unload.
        start(unloadCombatScene());
        start(LoadWorldScene(scene::kMap));
    }
}

Routine PlayerInventory::unloadEventScene() {
    logInfo("unloading event scene");
    Routine unload = untilDone(scenes().unload(scene::kEvent));
    co_await unload;
    logInfo("restoreing touch drag map controls");
    // Runs only once the event scene is gone.
    restartMapDrag();
}

Routine PlayerInventory::unloadCombatScene() {
    Routine unload = untilDone(scenes().unload(scene::kFight));
    co_await unload;
}

Routine PlayerInventory::LoadWorldScene(std::string sceneName) {
    RunData::topBar->startSceneTransition();
    co_await seconds(TopBar::kTransitionTime);
    Routine load = untilDone(scenes().loadAdditive(sceneName));
    co_await load;
}

Routine PlayerInventory::loadNextWorld() {
    RunData::topBar->startSceneTransition();
    co_await seconds(TopBar::kTransitionTime);
    // Raised before the story or the map is loaded, so both start with the new world's number.
    ++RunData::currentWorld;
    // Only a stored 1 leads through the story; any other value goes straight to the map.
    if (preferences().getInt(pref::kViewStory) == 1) {
        start(LoadStoryAdditive());
    } else {
        start(LoadWorldMapAdditive());
    }
}

Routine PlayerInventory::LoadStoryAdditive() {
    GridClickDetector::resetPlayerPosSaveDebug();
    Routine unload =
        untilDone(scenes().unload(scene::kFight), "not done unloading worldmap and loading zcene");
    co_await unload;
    // Not awaited: the routine ends while the story may still be loading.
    scenes().loadAdditive(scene::kStory);
}

Routine PlayerInventory::LoadWorldMapAdditive() {
    GridClickDetector::resetPlayerPosSaveDebug();
    Routine swap = swapScenes(scene::kFight, scene::kMap, "not done unloading hero select and loading zcene");
    co_await swap;
}

} // namespace vell
