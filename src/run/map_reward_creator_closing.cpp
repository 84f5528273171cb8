/*
 * Closes the reward window: checks that nothing is left to decide, hands over what was only on
 * show, and clears the panels. Which panels are active tells the checks and the handover what kind
 * of reward is being closed. Afterwards the player returns to the list while rewards remain to be
 * claimed, or leaves it altogether.
 */
#include "run/artifact_holder.h"
#include "run/choose_artifacts.h"
#include "run/gear_data.h"
#include "run/gear_generator.h"
#include "run/level_up_character.h"
#include "run/map_reward_creator.h"
#include "run/owned_artifacts.h"
#include "run/player_inventory.h"
#include "run/recruit_holder.h"
#include "run/top_bar.h"
#include "run/top_bar_unit_info_holder.h"
#include "services/error_messages.h"
#include "services/flags.h"
#include "services/keys.h"
#include "services/sound_manager.h"
#include "services/tutorial_manager.h"
#include "worldmap/grid_click_detector.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace vell {
namespace {

// Returns true so that a check can log, show the message and refuse in a single statement.
bool refuse(std::string_view logLine, ErrorRow reason) {
    logInfo("{}", logLine);
    RunData::errorMessages->showErrorMsg(reason);
    return true;
}

} // namespace

void MapRewardCreator::closeRewardWindow() {
    // Has to come first, so that a refused close leaves everything as it was.
    if (refuseToClose()) return;
    showFirstTimeTutorial();
    setMapWindowOpen(false);
    resolveRewards();
    // Must follow the tutorial and `resolveRewards`, as both ask which panels are still active.
    hidePanels();
    RunData::soundManager->clickNormal();

    PlayerInventory& inventory = *RunData::playerInv;
    if (inventory.mustClaimRewards()) {
        logInfo("There are children still active in the rwrd list, claim then plz");
        inventory.rewardListWindow->setActive(true);
    } else {
        inventory.closeAndCollectAll();
    }
}

bool MapRewardCreator::refuseToClose() const {
    // The panel must be active for its state to count: `statsToSpend` starts at 3, so an unopened
    // level-up panel would otherwise block every close.
    if (LvUpWindow->activeSelf() && LvUpWindow->getInChildren<LevelUpCharacter>()->statsToSpend > 0) {
        return refuse("use all stats plz", ErrorRow::UseAllStatPoints);
    }
    if (awaitsArtifactChoice()) return refuse("choose an artifact", ErrorRow::ChooseAnArtifact);
    if (giveCardChoicesWindow->activeSelf() && !choiceOfCardsChosen) {
        return refuse("must choose a card", ErrorRow::ChooseACard);
    }
    return false;
}

bool MapRewardCreator::awaitsArtifactChoice() const {
    if (!artifactRewardWindow->activeSelf() || artifactChoice->chosenArtifact) return false;
    // A save file that unlocks no artifact leaves nothing to choose, and must not trap the player here.
    return std::ranges::any_of(artifactChoice->choiceOfArtifacts,
                               [](Ref<ArtifactHolder> holder) { return holder->heldArtifact != nullptr; });
}

void MapRewardCreator::showFirstTimeTutorial() const {
    // Taking the gold hides this panel beforehand, so no card tutorial appears for it.
    if (giveCardChoicesWindow->activeSelf()) {
        logInfo("showing where to find cards tutorial");
        if (raiseFlag(pref::kFirstTimeCard)) RunData::tutorialManager->showWhereCards();
    }
    if (giveGearRwrd->activeSelf()) {
        logInfo("showing where to find gears tutorial");
        if (raiseFlag(pref::kFirstTimeGear)) RunData::tutorialManager->showWhereGears();
    }
}

void MapRewardCreator::resolveRewards() {
    // The recruit joined the party when its panel opened; only the holder's reference is dropped.
    enemyRecruitHolder->heldRecruit = nullptr;
    if (heldGear) moveGearToPlayerInv();
    if (!artifactRewardWindow->activeSelf()) return;
    // Reached with the panel active when there was no artifact to choose from; nothing is added
    // then.
    if (!artifactChoice->chosenArtifact) {
        logInfo("choose an artifact");
        return;
    }
    // Added before the bar is rebuilt and ownership is tested, so that a newly won artifact counts
    // at once.
    RunData::playerInv->getArtifactList().push_back(artifactChoice->chosenArtifact);
    RunData::topBar->createArtifactBar();
    if (heroOwns(artifactType::hauntedSkull)) {
        RunData::topBar->getUnitBars()->updateBars();
    }
}

void MapRewardCreator::moveGearToPlayerInv() {
    // `hold` does not clear the slot a gear leaves, so the display slot is emptied by hand.
    giveGearRwrd->getInChildren<GearData>()->GearInSlot = nullptr;
    // Empties `heldGear` in the same step, or the next close would hand the same gear over again.
    RunData::gearGen->setGearToPlayer(std::exchange(heldGear, nullptr));
}

void MapRewardCreator::hidePanels() {
    // Hides every panel, whichever was open. The ally's skill panel matters most:
    // `upgradeFirstSkill` only ever shows it, so it would otherwise linger for an ally without an
    // upgrade.
    for (const Ref<Object> part : {rewardWindow, randomStatRwrd, giveGearRwrd, giveCardRwrd, LvUpWindow,
                                   giveCardChoicesWindow, artifactRewardWindow, enemyRecruitWindow,
                                   closeBtnCollectSingle, AllyLvUpWindow, AllySkillLvUp, AllyStatsLvUp}) {
        part->setActive(false);
    }
}

} // namespace vell
