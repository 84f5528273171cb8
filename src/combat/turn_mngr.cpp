/*
 * Runs a fight as a chain of coroutines: takeFriendlyTurns starts takeEnemyTurns, which starts
 * takePlayerTurn, which gives control back to the player. The outcome is decided in
 * activateTurnGo, which looks at both sides when a turn is announced and then shows the banner,
 * wins the fight or ends the run. The routines share combatEnd, and both the banner and the turns
 * that announce themselves with it stop once it is set. A win also advances the run's tier
 * counters.
 */
#include "combat/turn_mngr.h"

#include "combat/enemy_manager.h"
#include "combat/friendly_manager.h"
#include "combat/hit_stop.h"
#include "engine/core/enum_names.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/storage/stores.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "run/owned_artifacts.h"
#include "run/player_inventory.h"
#include "run/top_bar.h"
#include "services/keys.h"
#include "services/localization.h"
#include "services/scene_loading.h"
#include "services/scene_names.h"
#include "services/sound_manager.h"
#include "services/tutorial_manager.h"
#include "tiles/deck.h"
#include "tiles/fill.h"
#include "tiles/item.h"
#include "tiles/tile_generator.h"

namespace vell {
namespace {

constexpr float kVictoryHealingShare = 0.2f;

// The pace of a round, in game seconds.
constexpr float kPhasePause = 0.5f;
constexpr float kAllyWindUp = 0.3f;
constexpr float kEnemyWindUp = 0.5f;
constexpr float kActionTime = 1;
constexpr float kPauseAfterActions = 0.25f;
constexpr float kRegenerationPause = 0.1f;
constexpr float kPauseBeforeHand = 1;
constexpr float kPauseWithoutEnemies = 2.5f;
constexpr float kVictoryPause = 1.5f;
constexpr float kDefeatPause = 2;

/// After so many won fights a tier starts its groups again, or gives way to the next.
struct TierRule {
    int tier;
    int fights;
    bool advances;
};

constexpr TierRule kTierRules[]{{1, kGroupsPerTier, true}, {2, kGroupsPerTier, false}, {3, 1, true},
                                {4, kGroupsPerTier, true}, {5, kGroupsPerTier, false}, {6, 1, true}};

bool tutorialsArePending() {
    return RunData::tutorialManager && preferences().getInt(pref::kFirstTimePlaying) == 0;
}

} // namespace

void TurnMngr::onRegister() {
    RunData::turnMngr = this;
}

void TurnMngr::onStart() {
    if (RunData::topBar) RunData::topBar->endSceneTransition();
    if (tutorialsArePending()) RunData::tutorialManager->showUsingTilesTutorial();
    scenes().setActive(scene::kFight);
    assignBkgs(RunData::currentWorld);
}

void TurnMngr::onUpdate() {
    if (debuggingTools && input().wasReleased(Key::P))
        debuggingTools->setActive(!debuggingTools->activeSelf());
}

void TurnMngr::assignBkgs(int bkgID) {
    if (bkgID < 0 || bkgID >= countOf(combatBkgs)) return;
    for (const Ref<SpriteRenderer> renderer : Bkgs) renderer->sprite = combatBkgs[bkgID];
}

Routine TurnMngr::takeFriendlyTurns() {
    // A count of 1 is taken as the hero standing alone, so the ally phase and its pauses are
    // skipped.
    if (countOf(friendMngr->getAliveFriends()) != 1) {
        co_await seconds(kPhasePause);
        // With the enemies already gone the allies do not attack, but the chain still runs on,
        // because the banner in takeEnemyTurns is what turns this into a victory.
        if (!enemyMngr->getAliveEnemies().empty()) {
            Routine actions = letAlliesAct();
            co_await actions;
        }
        co_await seconds(kPauseAfterActions);
        Routine regeneration = regenerate(friendMngr->listOfFriendly);
        co_await regeneration;
        logInfo("taking friendlys turns END");
    }
    // Started and not awaited, so this routine can end instead of staying suspended under the
    // rounds that follow.
    start(takeEnemyTurns());
}

/// A unit summoned on the way acts too, if its slot is still to come.
Routine TurnMngr::letAlliesAct() {
    // Slot 0 is left out, and the size is read anew on each pass because the list may grow during
    // the waits.
    for (int slot = 1; slot < countOf(friendMngr->listOfFriendly); ++slot) {
        const Ref<Player> unit = friendMngr->listOfFriendly[slot];
        if (!unit) continue;
        if (unit->ally && unit->isAlive) unit->updatePlayerValues();
        co_await seconds(kAllyWindUp);
        if (unit->isAlive) unit->enemyAttack();
        co_await seconds(kActionTime);
    }
}

Routine TurnMngr::regenerate(PlayerList units) {
    for (const Ref<Player> unit : units) {
        if (!unit) continue;
        co_await seconds(kRegenerationPause);
        unit->regenManaAfterTurn();
    }
}

Routine TurnMngr::takeEnemyTurns() {
    Routine banner = activateTurnGo(bannerText(kEnemyTurnRow));
    co_await banner;
    // The banner was awaited, so a fight it found won or lost has combatEnd set by now, and the
    // enemies must not act.
    if (combatEnd) co_return;

    friendMngr->decreaseDebuffStatus();
    enemyMngr->decreaseBuffStatus();
    Routine actions = letEnemiesAct(enemyMngr->listOfEnemies);
    co_await actions;

    co_await seconds(kPauseAfterActions);
    Routine regeneration = regenerate(enemyMngr->listOfEnemies);
    co_await regeneration;
    co_await seconds(kPhasePause);
    start(takePlayerTurn());
}

Routine TurnMngr::letEnemiesAct(PlayerList enemies) {
    for (const Ref<Player> unit : enemies) {
        // The player is looked up again for each enemy, so once it has fallen the remaining ones
        // are passed over without their pauses.
        if (!unit || !unit->enemy || !unit->isAlive || !friendMngr->getAlivePlayer()) continue;
        co_await seconds(kEnemyWindUp);
        if (unit->isAlive) unit->enemyAttack();
        co_await seconds(kActionTime);
    }
}

Routine TurnMngr::takePlayerTurn() {
    displaySwitchTurnScreen(bannerText(kPlayerTurnRow));
    // Counted before the tutorials are checked, so the value 1 belongs to the second player turn.
    ++turnCount;
    checkTutorialTriggers();
    decreaseLockTimers();
    if (combatEnd) co_return;

    const Ref<Player> hero = friendMngr->hero();
    hero->updatePlayerValues();
    hero->checkBeginTurnArtifacts();
    enemyMngr->decreaseDebuffStatus();
    hero->checkBuffsTurnStart();

    if (enemyMngr->checkEnemiesAlive()) {
        friendMngr->decreaseBuffStatus();
        co_await seconds(kPauseBeforeHand);
        hero->regenManaAfterTurn();
        handControlToPlayer();
    } else {
        // The last enemy may have fallen in the steps above, after the banner had looked, so the
        // banner is asked again and finds the victory. If the first banner already found it,
        // winFight ran after kVictoryPause, 1.5 seconds, and set combatEnd. This pause of 2.5
        // seconds must stay the longer one, so that the second banner then returns at once.
        co_await seconds(kPauseWithoutEnemies);
        displaySwitchTurnScreen(bannerText(kPlayerTurnRow));
    }
}

void TurnMngr::handControlToPlayer() {
    const Ref<Deck> deck = RunData::deck;
    if (!deck->debugMode) {
        RunData::tileGen->choosableTiles();
        deck->resetChoices();
        deck->runQueueBtn->setLocalScale(1);
        deck->setRunQueueBtn(true);
        deck->runQueueBtn->getInChildren<Button>()->interactable = true;
    }
    deck->showChooseXCards(true);
}

std::string TurnMngr::bannerText(int row) const {
    return RunData::localization->translateandReturnString(turnText, row, langugeType::UI);
}

void TurnMngr::displaySwitchTurnScreen(std::string turnTxt) {
    start(activateTurnGo(std::move(turnTxt)));
}

Routine TurnMngr::activateTurnGo(std::string txt) {
    if (combatEnd) co_return;
    // Defeat is tested first, so a fight in which both sides have fallen is lost.
    if (!friendMngr->getAlivePlayer()) {
        // Set before the pause, so that another banner started meanwhile returns at once and
        // GameOver is not reached twice.
        combatEnd = true;
        co_await seconds(kDefeatPause);
        GameOver();
    } else if (enemyMngr->checkEnemiesAlive()) {
        turnText->text = std::move(txt);
        turnGO->setActive(true);
        co_await seconds(turnChangeTime);
        turnGO->setActive(false);
    } else {
        healAlliesAfterVictory();
        co_await seconds(kVictoryPause);
        winFight();
    }
}

void TurnMngr::healAlliesAfterVictory() {
    if (!heroOwns(startingArtifactType::healAlliesAfterCmbt)) return;
    for (const Ref<Player> unit : friendMngr->getAliveFriends()) {
        // An ally with 50 maximum hit points is healed by 10, and the hero is left out.
        if (unit != friendMngr->hero()) unit->heal(unit->playerHpMax * kVictoryHealingShare);
    }
}

void TurnMngr::winFight() {
    RunData::hitStop->gameSpeed = 1;
    RunData::soundManager->playSingleSfx(victorySfx);
    logInfo("DISPLAY VICTORY ending lv");
    // The earnings must be handed over before resetGoldExp sets them to 0.
    RunData::playerInv->displayVictory(expEarned, goldEarned);
    resetGoldExp();
    RunData::tileGen->moveAllToDrawPile();
    combatEnd = true;
    incrementEnemyIndex();
}

void TurnMngr::GameOver() {
    RunData::hitStop->gameSpeed = 1;
    combatEnd = true;
    if (const Ref<Player> hero = friendMngr->hero()) {
        hero->setRefAndMakeNotPlayable();
        // Moved under the inventory's object, so that the hero is no longer in the fight's object
        // tree when the scenes are swapped.
        hero->object()->setParent(RunData::playerInv->object());
    }
    start(BeginGameOverScreen());
}

Routine TurnMngr::BeginGameOverScreen() {
    return swapScenes(scene::kFight, scene::kRunEnd, "not done unloading combat and loading end of run");
}

void TurnMngr::checkTutorialTriggers() const {
    if (!tutorialsArePending()) return;
    if (turnCount == 1) RunData::tutorialManager->showChangeEnemy();
    if (turnCount == 2) RunData::tutorialManager->showModTiles();
    if (turnCount == 3) {
        RunData::tutorialManager->showSwapTilesTut();
        // Makes tutorialsArePending false, which silences both this method and the tutorial in
        // onStart.
        preferences().setInt(pref::kFirstTimePlaying, 1);
    }
}

void TurnMngr::decreaseLockTimers() {
    for (const Ref<SlotData> slot : RunData::fill->slots) {
        if (slot->itemInSlot) slot->itemInSlot->decreaseLockTimer();
    }
}

void TurnMngr::incrementEnemyIndex() {
    logInfo("-----incrementing enemy index, this should only be done once per encounter!");
    ++RunData::tierIndex;
    // A win in tier 3 raises the index from 0 to 1, which meets that tier's limit of 1, so the
    // index returns to 0 and the tier becomes 4. The loop then comes to the row of tier 4 as well,
    // and only the reset index keeps that row from applying too.
    for (const TierRule& rule : kTierRules) {
        if (rule.tier != RunData::currentTier || RunData::tierIndex < rule.fights) continue;
        RunData::tierIndex = 0;
        if (!rule.advances) continue;
        ++RunData::currentTier;
        analyticsEnemyTier();
    }
}

void TurnMngr::analyticsEnemyTier() {
    // The tier has already risen here, so leaving tier 1 is logged as EnemyTier_2 followed by the
    // class.
    logUsageEvent(fmt::format("EnemyTier_{}_{}", RunData::currentTier, enumName(RunData::playersClass)));
}

} // namespace vell
