/*
 * Carries out what the hero's cell holds, and swaps the map for other scenes. detectPlayersTile
 * picks a handler by the cell's tag: shops and events are laid over the map, a heal site acts at
 * once, and fights go through leaveMapFor, which unloads the map. RunData::listOfShopsVisited is
 * shared by shops, events, heal sites and enemies, so a cell's index marks it as used whatever it
 * holds. Handlers that open something raise the window count first, which stops clicks on the map
 * while the transition runs.
 */
#include "worldmap/grid_click_detector.h"

#include "combat/effects.h"
#include "combat/player.h"
#include "engine/scene/scenes.h"
#include "run/owned_artifacts.h"
#include "run/player_inventory.h"
#include "run/top_bar.h"
#include "run/top_bar_unit_info_holder.h"
#include "services/scene_names.h"
#include "services/sound_manager.h"
#include "tiles/tip.h"
#include "worldmap/cell_tag.h"
#include "worldmap/shop_controller.h"

namespace vell {
namespace {

constexpr float kHealShare = 0.1f;
constexpr float kDoubledHealShare = 0.2f;
// World 0 ends in tier 3 and world 1 in tier 6; later worlds have no entry and keep the current
// tier.
constexpr std::array kBossTierOfWorld{3, 6};

bool wasVisited(int cellIndex) {
    return contains(RunData::listOfShopsVisited, cellIndex);
}

/// Records the visit; false when there was an earlier one.
bool isFirstVisit(int cellIndex) {
    if (wasVisited(cellIndex)) return false;
    RunData::listOfShopsVisited.push_back(cellIndex);
    return true;
}

} // namespace

Routine GridClickDetector::detectPlayersTile(int tileTag, int cellIndex) {
    hideTooltip();
    switch (tileTag) {
    case cellTag::kOpenLand: logInfo("-->Walkable"); break;
    case cellTag::kTree: logInfo("-->Tree"); break;
    case cellTag::kMountain: logInfo("-->Mtn"); break;
    case cellTag::kArmory:
        logInfo("-->Armory");
        start(visitShop(ShopType::Armory, cellIndex));
        break;
    case cellTag::kRecruit:
        logInfo("-->Recruit");
        start(visitShop(ShopType::RecruitmentHouse, cellIndex));
        break;
    case cellTag::kMagicShop:
        logInfo("-->MagicShop");
        start(visitShop(ShopType::MagicShop, cellIndex));
        break;
    case cellTag::kEvent: visitEvent(cellIndex); break;
    case cellTag::kHeal: visitHealSite(cellIndex); break;
    case cellTag::kEnemy: visitEnemy(cellIndex); break;
    case cellTag::kBoss: visitBoss(); break;
    default: break;
    }
    co_await nextFrame();
}

Routine GridClickDetector::visitShop(ShopType type, int cellIndex) {
    setWindowOpen(true);
    // Set before the scene loads, because this tells the shop scene which shop to show.
    shopType = type;
    // Recorded before the branch, so that a later visit counts as a repeat even when this one has
    // to load the scene.
    const bool isNewShop = isFirstVisit(cellIndex);
    if (!scenes().isLoaded(scene::kShop)) {
        // The scene stocks the shop and opens it when it starts.
        start(LoadSceneAdditive(scene::kShop));
        co_return;
    }
    RunData::topBar->startSceneTransition();
    co_await seconds(TopBar::kTransitionTime);
    const Ref<ShopController> shop = Object::find("Shop Canvas")->get<ShopController>();
    if (isNewShop) {
        shop->restock(type);
    } else {
        logInfo("already visited this {}shop!", type == ShopType::RecruitmentHouse ? "recruit " : "");
    }
    RunData::topBar->endSceneTransition();
    shop->open(type);
}

void GridClickDetector::visitEvent(int cellIndex) {
    logInfo("-->Event");
    if (!isFirstVisit(cellIndex)) {
        logInfo("youve visted this event already");
        return;
    }
    setWindowOpen(true);
    // The last event's scene is long gone by now; were it not, no new event would ever open.
    scenes().unload(scene::kEvent);
    start(LoadSceneAdditive(scene::kEvent));
}

void GridClickDetector::visitHealSite(int cellIndex) {
    logInfo("-->Heal");
    if (!isFirstVisit(cellIndex)) {
        logInfo("already visited this heal site!");
        return;
    }
    createVFX(healExplosionFx, player->position());
    RunData::soundManager->playSingleSfx(healSfx);
    // A unit with at most 50 hit points is healed by 5, or by 10 with the artifact.
    const float share = heroOwns(artifactType::healDblWorldMap) ? kDoubledHealShare : kHealShare;
    for (const Ref<Object> unit : RunData::playerInv->playerUnits) {
        if (const Ref<Player> member = unit ? unit->get<Player>() : nullptr)
            member->heal(member->playerHpMax * share);
    }
    RunData::topBar->getUnitBars()->updateBars();
}

void GridClickDetector::visitEnemy(int cellIndex) {
    if (wasVisited(cellIndex)) {
        logInfo("youve fought this enemy already");
    } else if (!RunData::DEBUG_MODE) {
        // Recorded before the map unloads, so that the cell does not start the same fight when the
        // hero is put back on it.
        RunData::listOfShopsVisited.push_back(cellIndex);
        loadCombatDebug();
    }
}

// A boss cell is never recorded: in the last world, which has no boss, it starts fight after fight.
void GridClickDetector::visitBoss() {
    logInfo("-->BOSS");
    if (RunData::DEBUG_MODE) return;
    if (RunData::currentWorld < countOf(kBossTierOfWorld))
        RunData::currentTier = kBossTierOfWorld[RunData::currentWorld];
    loadCombatDebug();
}

// The name is taken by value, since the coroutine still reads it after the wait, when a caller's
// string may be gone.
Routine GridClickDetector::LoadSceneAdditive(std::string sceneName) {
    RunData::topBar->startSceneTransition();
    hideTooltip();
    co_await seconds(TopBar::kTransitionTime);
    scenes().loadOnce(sceneName);
}

Routine GridClickDetector::leaveMapFor(std::string sceneName, bool withTransition) {
    // The first call sets the flag and goes on; a later one ends here, so two exits cannot load
    // two scenes. The flag also stops onLateUpdate.
    if (std::exchange(leaving_, true)) co_return;
    if (withTransition) {
        RunData::topBar->startSceneTransition();
        co_await seconds(TopBar::kTransitionTime);
    }
    // They are carried out in this order, and this routine ends with the map.
    scenes().unload(scene::kShop);
    scenes().unload(scene::kMap);
    scenes().loadAdditive(sceneName);
}

void GridClickDetector::loadCombatDebug() {
    setWindowOpen(true);
    start(leaveMapFor(scene::kFight, true));
}

void GridClickDetector::loadCombatDebugTwopFiveD() {
    setWindowOpen(true);
    start(leaveMapFor(scene::kFight, false));
}

void GridClickDetector::loadGameOverDebug() {
    start(leaveMapFor(scene::kRunEnd, true));
}

void GridClickDetector::loadNextWorldDebug() {
    // Checked here as well, since leaveMapFor would refuse a second call only after the world had
    // been counted up twice.
    if (leaving_) return;
    setWindowOpen(true);
    ++RunData::currentWorld;
    start(leaveMapFor(scene::kStory, false));
}

} // namespace vell
