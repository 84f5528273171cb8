/*
 * Turns the answer to a map event into its outcome. Some effects happen at once, on the hero, the
 * party or the windows; others become rows of the reward list, each carrying an action that acts
 * on the reward window. Answer 1 goes to applyFirstAnswer(), every other number to
 * applySecondAnswer(). Afterwards the unit bars are updated and the reward list is shown.
 */
#include "combat/player.h"
#include "engine/core/enum_names.h"
#include "run/choose_artifacts.h"
#include "run/findable_cards.h"
#include "run/map_reward_creator.h"
#include "run/player_inventory.h"
#include "run/top_bar.h"
#include "run/top_bar_unit_info_holder.h"
#include "services/percent_roll.h"
#include "worldmap/random_event.h"

namespace vell {
namespace {

// The IDs of the event artifacts.
constexpr int kDreamcatcher = 0;
constexpr int kLonelyLocket = 1;
constexpr int kBerserkersRing = 2;
constexpr int kHauntedSkull = 3;

constexpr int kStatueTollPercent = 5;
constexpr float kSacrificeHealPercent = 10;
constexpr int kEnchantressCurses = 3;

// The carnival's highest roll, from 0 to 99, for each prize; the rest win an artifact.
constexpr int kCarnivalStatRoll = 25;
constexpr int kCarnivalGearRoll = 50;
constexpr int kCarnivalCardRoll = 75;

void addStat(PlayerInventory& inventory) {
    inventory.addReward(rewardButtonType::stat, &MapRewardCreator::giveRandomStat);
}

void addCard(PlayerInventory& inventory, int skillID) {
    // The ID is captured by value because the action is kept after this function has returned.
    inventory.addReward(rewardButtonType::card, [skillID](MapRewardCreator& window, Ref<Object> row) {
        window.giveCard(row, skillID);
    });
}

// The draw gives a position in UnlockedFindableSkills, which is translated to a skill ID here.
// When nothing can be drawn, no row is added.
void addRandomCard(PlayerInventory& inventory) {
    if (const auto position = drawFindableCard())
        addCard(inventory, RunData::UnlockedFindableSkills[*position]);
}

void addEventArtifact(PlayerInventory& inventory, int id) {
    inventory.addReward(rewardButtonType::artifact, [id](MapRewardCreator& window, Ref<Object> row) {
        window.giveEventArtifact(row, id);
    });
}

// The artifact is drawn when the row is listed, not when it is claimed. If none is left to give,
// there is no row.
void addRandomArtifact(PlayerInventory& inventory) {
    const int id = inventory.rewardWindow->artifactChoice->getRandomArtiID();
    if (id == ChooseArtifacts::kNoArtifact) return;
    inventory.addReward(rewardButtonType::artifact, [id](MapRewardCreator& window, Ref<Object> row) {
        window.giveNormalArtifact(row, id);
    });
}

// The bounds are inclusive: of the rolls 0 to 99, 0-25 give a stat, 26-50 gear, 51-75 a card and
// 76-99 an artifact, which is 26, 25, 25 and 24 percent if all are equally likely.
void addCarnivalPrize(PlayerInventory& inventory) {
    const int roll = rollPercent();
    if (roll <= kCarnivalStatRoll) {
        addStat(inventory);
    } else if (roll <= kCarnivalGearRoll) {
        inventory.giveGear();
    } else if (roll <= kCarnivalCardRoll) {
        addRandomCard(inventory);
    } else {
        addRandomArtifact(inventory);
    }
}

void applyFirstAnswer(PlayerInventory& inventory, eventType event) {
    switch (event) {
    case eventType::alienStatue:
        addStat(inventory);
        addCard(inventory, kCurseCard);
        break;
    case eventType::sacrifice:
        RunData::topBar->openCardView();
        // The burn runs as its own routine, and the card row below is added without waiting for
        // it.
        inventory.start(RunData::topBar->activateCardBurn(1, 0));
        addRandomCard(inventory);
        break;
    case eventType::floatOrb:
        // True toggles the window, so this counts on it being closed when the event is answered.
        inventory.enableInventoryWindow(true);
        inventory.closeInvWindowBtn->setActive(false);
        inventory.activateBurnGearButtons();
        break;
    case eventType::dreamMerchant: addEventArtifact(inventory, kDreamcatcher); break;
    case eventType::lonelyWoman:
        addEventArtifact(inventory, kLonelyLocket);
        // Keeps only the hero, the first entry. The allies are not added to deadPlayerUnits here.
        inventory.playerUnits.resize(1);
        inventory.updateAlliesIcons();
        break;
    case eventType::goblinCarnival: addCarnivalPrize(inventory); break;
    case eventType::fallenGladiator: addEventArtifact(inventory, kBerserkersRing); break;
    case eventType::magicalWoman:
        addRandomArtifact(inventory);
        for (int curse = 0; curse < kEnchantressCurses; ++curse) addCard(inventory, kCurseCard);
        break;
    case eventType::sneakyAlleyGuy: addEventArtifact(inventory, kHauntedSkull); break;
    }
}

// The hero is dereferenced before the event is looked at, so there must be one for every event.
// Events not listed have no effect here.
void applySecondAnswer(PlayerInventory& inventory, eventType event) {
    Player& hero = *inventory.hero();
    switch (event) {
    case eventType::alienStatue:
        inventory.giveGear();
        // The toll is taken from current health, not the maximum: 80 drops to 76.
        hero.playersHp -= hero.playersHp * kStatueTollPercent / 100;
        break;
    // The heal is measured by the maximum: with 120 it is 12, however hurt the hero is.
    case eventType::sacrifice: hero.heal(hero.playerHpMax * kSacrificeHealPercent / 100); break;
    case eventType::dreamMerchant: addCard(inventory, kCurseCard); break;
    case eventType::magicalWoman:
        addRandomCard(inventory);
        addCard(inventory, kCurseCard);
        break;
    default: break;
    }
}

} // namespace

void PlayerInventory::activateRewardWindow(bool on, eventType eventTyp, bool pass, int ansNum) {
    logInfo("on {} pass {} ans {} typ {}", on, pass, ansNum, enumName(eventTyp));
    // Lifts the lock that closeAndCollectAll() sets; otherwise these rewards could not be closed.
    isLeaving_ = false;
    if (ansNum == 1) {
        applyFirstAnswer(*this, eventTyp);
    } else {
        applySecondAnswer(*this, eventTyp);
    }
    RunData::topBar->getUnitBars()->updateBars();
    showRewardList();
}

} // namespace vell
