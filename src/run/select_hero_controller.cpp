/*
 * Steps through the menu pages before a run without a page counter: whichever page object is
 * active decides what `hitNext` and `hitBack` do. On start, the overlay scenes that are not there
 * yet load side by side; as they arrive, the hero joins the party and the top bar gets its opening
 * values. Later steps work through `RunData::topBar` and `RunData::playerInv`, so the hero page
 * does not let go before both exist. Starting the run moves the deck and ends in `leaveFor`, where
 * `leaving_` lets one departure through.
 */
#include "run/select_hero_controller.h"

#include "combat/player.h"
#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "run/choose_artifacts.h"
#include "run/choose_hero.h"
#include "run/level_up_character.h"
#include "run/menu_transition.h"
#include "run/player_inventory.h"
#include "run/top_bar.h"
#include "run/top_bar_unit_info_holder.h"
#include "services/error_messages.h"
#include "services/keys.h"
#include "services/scene_loading.h"
#include "services/scene_names.h"
#include "services/sound_manager.h"
#include "tiles/item.h"
#include "worldmap/grid_click_detector.h"

namespace vell {
namespace {

constexpr Vec3 kOutOfSight{-9999, -9999, 0};
constexpr int kStartingGoldBonus = 100;

bool wantsStory() {
    return preferences().getInt(pref::kViewStory) == 1;
}

void showMenuTopBar() {
    RunData::topBar->showTopBar(true);
    RunData::topBar->disableAllButSkillTree(true);
}

} // namespace

// Needs `RunData::playerInv`, so the inventory scene must be loaded. Call it once for each hero,
// since the list is not searched for duplicates.
void parkInParty(Ref<Object> hero) {
    hero->setParent(RunData::playerInv->object());
    hero->setPosition(kOutOfSight);
    RunData::playerInv->playerUnits.push_back(hero);
}

void SelectHeroController::onStart() {
    if (RunData::soundManager) RunData::soundManager->playMusic(music, true);
    loadScenes();
    logInfo("removing artifacts at start for now...");
    for (Unit* unit : playerClassUnits) unit->listOfArtifacts.clear();
    resetPlayerPosSaveDebug();
    viewStoryCheckMark->setActive(preferences().getInt(pref::kViewStory) != 0);
}

void SelectHeroController::loadScenes() {
    // A top bar that is already there has no load to wait for, so its transition ends here; a
    // fresh one is set up by `LoadSceneAdditive`.
    if (scenes().isLoaded(scene::kTopBar)) {
        RunData::topBar->endSceneTransition();
        showMenuTopBar();
    }
    for (const char* overlay : {scene::kInventory, scene::kTopBar, scene::kToolTip, scene::kSkillTree}) {
        if (!scenes().isLoaded(overlay)) start(LoadSceneAdditive(overlay));
    }
}

// Takes the name by value because the coroutine still reads it after the wait, when a caller's
// string may be gone.
Routine SelectHeroController::LoadSceneAdditive(std::string sceneName) {
    Routine load = loadOverlay(sceneName);
    co_await load;
    player->setActive(true);
    // The hero has to join before `newTopBar`, whose artifact bar stays empty without one. The two
    // overlays may finish in either order, so the test below waits for the second.
    if (sceneName == scene::kInventory) movePlayerToInventory();
    if (scenes().isLoaded(scene::kInventory) && scenes().isLoaded(scene::kTopBar))
        RunData::topBar->newTopBar();
    if (sceneName == scene::kTopBar) {
        RunData::topBar->getUnitBars()->updateBars();
        RunData::topBar->setHeroIcon(RunData::playersClass);
        showMenuTopBar();
    }
}

void SelectHeroController::movePlayerToInventory() {
    parkInParty(player);
}

void SelectHeroController::resetPlayerPosSaveDebug() {
    GridClickDetector::resetPlayerPosSaveDebug();
}

void SelectHeroController::resetAscensionLvs() {
    preferences().setInt(pref::ascensionLv(playerClass::warrior), 0);
    preferences().setInt(pref::ascensionLv(playerClass::wizard), 0);
}

void SelectHeroController::changeSkipStory() {
    RunData::soundManager->clickNormal();
    // A stored 0 becomes 1, and a 1 becomes 0. The mark then reads the preference back, so it
    // shows what was stored.
    preferences().setInt(pref::kViewStory, wantsStory() ? 0 : 1);
    viewStoryCheckMark->setActive(wantsStory());
}

void SelectHeroController::hitNext() {
    // The artifact page refuses a second press by itself, and says why.
    if (leaving_ && !setHeroArtifact->activeSelf()) return;
    if (RunData::soundManager) RunData::soundManager->clickNext();
    if (setHeroArtifact->activeSelf()) {
        leaveArtifactPage();
    } else if (setHeroStats->activeSelf()) {
        leaveStatsPage();
    } else if (selectHeroPane->activeSelf()) {
        leaveHeroPage();
    }
}

void SelectHeroController::leaveHeroPage() {
    // The overlays load a few frames after this scene, and only then does the hero join the party.
    if (!RunData::topBar || !RunData::playerInv || !RunData::playerInv->hero()) return;
    const Ref<ChooseHero> chooser = selectHeroPane->get<ChooseHero>();
    if (chooser->heroChosen) {
        selectHeroPane->setActive(false);
        showStatsPage(true);
        chooser->heroSelectUIAnimator->setTrigger("CharSel");
        chooser->displaySelectedHeroSkills();
        deckBuilderBtn->interactable =
            preferences().getInt(pref::kDeckBuilderUnlocked) == 1 || RunData::DEBUG_MODE;
        if (!deckBuilderBtn->interactable) logInfo("deck builder not unlocked yet");
    } else {
        RunData::errorMessages->showErrorMsg(ErrorRow::ChooseAHero);
        logInfo(" Hero hasnt been chosen");
    }
    resetPlayerHPValues();
}

void SelectHeroController::leaveStatsPage() {
    // Debug runs go straight to the map: unspent points, the artifact page and the story
    // preference are not looked at.
    if (RunData::DEBUG_MODE) {
        moveCards();
        RunData::soundManager->playMusic(nullptr, false);
        start(LoadWorldMapAdditive());
        return;
    }
    if (object()->getInChildren<LevelUpCharacter>()->statsToSpend > 0) {
        RunData::errorMessages->showErrorMsg(ErrorRow::UseAllStatPoints);
        return;
    }
    showStatsPage(false);
    // With nothing unlocked, the artifact page would have no choice to offer and could not be
    // finished, because it insists on one.
    if (RunData::UnlockedStartingArtifacts.empty()) {
        startRun();
        return;
    }
    setHeroArtifact->setActive(true);
    setHeroArtifact->getInChildren<ChooseArtifacts>()->getStartingArtifacts();
}

void SelectHeroController::leaveArtifactPage() {
    Artifact* artifact = setHeroArtifact->getInChildren<ChooseArtifacts>()->chosenArtifact;
    // `grant` fills the list, so a second press while the scene is leaving stops here and brings
    // neither another artifact nor another start.
    if (!artifact || !RunData::playerInv->getArtifactList().empty()) {
        RunData::errorMessages->showErrorMsg(ErrorRow::ChooseAnArtifact);
        return;
    }
    grant(artifact);
    startRun();
}

void SelectHeroController::grant(Artifact* artifact) {
    PlayerInventory& party = *RunData::playerInv;
    party.getArtifactList().push_back(artifact);
    // The bar is rebuilt from the party's list, so the artifact must already be in it.
    RunData::topBar->createArtifactBar();

    const startingArtifactType type = artifact->_startingArtifactType;
    if (type == startingArtifactType::giveStrength) {
        // The extra strength also counts towards the current hit points, and the bars are redrawn
        // after both changes.
        ++party.hero()->_strLvUpStat;
        party.hero()->updatePlayerHPValues();
        party.hero()->playersHp += Player::kHpPerStrength;
        RunData::topBar->getUnitBars()->updateBars();
    } else if (type == startingArtifactType::randomCard && !RunData::UnlockedFindableSkills.empty()) {
        // With an empty pool the hero gets no card, as there is nothing to pick from.
        party.createCardGiveToPlayer(rng().pick(RunData::UnlockedFindableSkills), false, false, false);
    } else if (type == startingArtifactType::goldAtStart) {
        // On top of the opening 300 this makes 400.
        RunData::topBar->gainPlayerGold(kStartingGoldBonus);
    }
}

void SelectHeroController::startRun() {
    moveCards();
    RunData::soundManager->playMusic(nullptr, false);
    RunData::topBar->disableAllButSkillTree(false);
    start(wantsStory() ? LoadStoryAdditive() : LoadWorldMapAdditive());
}

Routine SelectHeroController::leaveFor(std::string sceneName) {
    // `std::exchange` returns the old value: the first call sees false and goes on, a later one
    // sees true and ends. Nothing here sets it back.
    if (std::exchange(leaving_, true)) co_return;
    Routine leave = leaveMenu(scene::kHeroSelect, std::move(sceneName));
    co_await leave;
}

void SelectHeroController::hitBack() {
    if (leaving_) return;
    RunData::soundManager->clickBack();
    if (selectHeroPane->activeSelf()) {
        scenes().load(scene::kTitle);
    } else if (setHeroStats->activeSelf()) {
        showStatsPage(false);
        selectHeroPane->setActive(true);
        RunData::topBar->viewUnitBars(false);
        selectHeroPane->get<ChooseHero>()->heroSelectUIAnimator->setTrigger("GoBack");
    } else {
        setHeroArtifact->setActive(false);
        showStatsPage(true);
        // Opening the page takes the spent points back, so the hit points that they gave must go too.
        resetPlayerHPValues();
    }
}

void SelectHeroController::showStatsPage(bool shown) {
    for (const Ref<Object> part : {setHeroStats, editDeckPane, viewStoryOption}) part->setActive(shown);
}

void SelectHeroController::moveCards() {
    for (const Ref<Item> card : RunData::playerInv->playerCards)
        card->moveToPile(RunData::playerInv->cardDrawPile);
}

// The maximum must be worked out before it is copied to the current hit points, and the bars come
// last to show both.
void SelectHeroController::resetPlayerHPValues() {
    const Ref<Player> hero = player->get<Player>();
    hero->updatePlayerHPValues();
    hero->playersHp = hero->playerHpMax;
    RunData::topBar->getUnitBars()->updateBars();
}

} // namespace vell
