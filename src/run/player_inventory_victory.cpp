/*
 * Pays out a won fight and fills the victory window. displayVictory draws its rolls, grants gold
 * and experience at once, and queues cards, gear and monsters as reward buttons, adding a summary
 * row for each. Experience may level up the hero or allies, which queues further buttons. The
 * playerLvUp flag set on the way decides whether clickVictoryNext opens the level-up window or the
 * reward list.
 */
#include "combat/enemy_manager.h"
#include "combat/friendly_manager.h"
#include "engine/scene/prefab.h"
#include "engine/ui/image.h"
#include "run/gear_data.h"
#include "run/gear_generator.h"
#include "run/player_inventory.h"
#include "run/top_bar.h"
#include "run/top_bar_unit_info_holder.h"
#include "services/localization.h"
#include "services/percent_roll.h"
#include "services/sound_manager.h"

#include <algorithm>

namespace vell {
namespace {

// The highest roll, from 0 to 99, that still wins.
constexpr int kGearRoll = 30;
// Applies while every gear slot is empty. Since 0 counts as a roll, 50 wins on 51 of the 100
// values.
constexpr int kFirstGearRoll = 50;
constexpr int kMonsterRoll = 15;
constexpr int kBetterMonsterRoll = 25;

constexpr int kHeroHealPerLevel = 50;

// Draws even in debug mode, so the random sequence advances the same way there. The 0 then
// returned passes every threshold, though the other conditions of winsGear and winsMonster still
// apply.
int rollForReward() {
    const int roll = rollPercent();
    return RunData::DEBUG_MODE ? 0 : roll;
}

bool winsGear(int roll) {
    const std::vector<Ref<GearData>> slots = RunData::gearGen->slots();
    const auto filled =
        std::ranges::count_if(slots, [](Ref<GearData> slot) { return bool(slot->GearInSlot); });
    // With no gear yet, a roll of 40 wins; with one slot filled it loses, because 40 is above 30.
    // When all slots are filled, no roll wins.
    return filled < countOf(slots) && roll <= (filled == 0 ? kFirstGearRoll : kGearRoll);
}

// Needs a recruitable unit among the dead enemies, where entries may be null, and room in the
// party, where summons take no place. A roll of 20 wins only with the betterMonsterRecruit
// artifact, and plus5Attribs rules monsters out whatever the roll.
bool winsMonster(const PlayerInventory& inventory, int roll) {
    const bool hasCandidate = std::ranges::any_of(
        RunData::enemyMngr->deadEnemies, [](Ref<Player> enemy) { return enemy && enemy->isRecruitable; });
    const auto partySize = std::ranges::count_if(RunData::friendMngr->getAliveFriends(),
                                                 [](Ref<Player> unit) { return !unit->isSummon; });
    const bool isAlluring = inventory.checkHasArtifact(artifactType::betterMonsterRecruit);
    return hasCandidate && partySize < PlayerInventory::kMaxPartySize &&
           roll <= (isAlluring ? kBetterMonsterRoll : kMonsterRoll) &&
           !inventory.checkHasArtifact(artifactType::plus5Attribs);
}

std::string victoryText(rewardButtonType kind, const std::string& amount) {
    using enum rewardButtonType;
    switch (kind) {
    case card:
    case gear:
    case allyLvUp:
    case monster: return amount + rewardName(kind);
    // The amount passed for gold opens a colour tag that is closed here, so the name is coloured
    // too. The amount for experience closes its own tag, which leaves its name uncoloured.
    case gold: return fmt::format("{} {}</color>", amount, rewardName(kind));
    case exp: return fmt::format("{} {}", amount, rewardName(kind));
    default: return " ";
    }
}

} // namespace

void PlayerInventory::displayVictory(int exp, int gld) {
    isLeaving_ = false;
    bkDrop->setActive(true);
    lvUpText->setActive(false);
    RunData::topBar->viewUnitBars(true);
    RunData::soundManager->playMusic(victoryIntroMusic, true);
    // giveGold and giveExp read these members instead of taking arguments, so they must be set
    // before either call.
    goldGained = gld;
    expGained = exp;
    totalExpGained += exp;

    // The rolls are drawn before anything is granted, so their places in the sequence don't depend
    // on what the player receives.
    const int gearRoll = rollForReward();
    rollForReward(); // Decides nothing, but is part of a seed's sequence.
    const int monsterRoll = rollForReward();

    giveGold();
    createVictoryListObj("Gold", victoryItemImgs.at(kGoldIcon), rewardButtonType::gold,
                         fmt::format("<color=#ffff00ff>+ {}", gld));
    giveExp();
    createVictoryListObj("Exp", victoryItemImgs.at(kExpIcon), rewardButtonType::exp,
                         fmt::format("<color=#ffffffff>+ {}</color>", exp));
    giveChoiceCardsBtn();
    createVictoryListObj("CardChoices", victoryItemImgs.at(kCardIcon), rewardButtonType::card, "+ ");
    // giveGear can still fail to draw an empty slot after a winning roll. The summary row appears
    // only when a reward button was really added.
    if (winsGear(gearRoll) && giveGear()) {
        createVictoryListObj("Gear", victoryItemImgs.at(kGearIcon), rewardButtonType::gear, "+ ");
    }
    if (winsMonster(*this, monsterRoll)) {
        giveMonster();
        createVictoryListObj("Monster", victoryItemImgs.at(kMonsterIcon), rewardButtonType::monster, "+ ");
    }
    victoryWindow->setActive(true);
}

void PlayerInventory::giveGold() {
    RunData::topBar->gainPlayerGold(goldGained);
}

void PlayerInventory::giveExp() {
    PlayerList& roster = RunData::friendMngr->listOfFriendly;
    // The loop below dereferences each entry, so null ones are removed first, from the shared list
    // itself.
    std::erase(roster, nullptr);
    for (const Ref<Player> unit : roster) {
        if (unit->isSummon) continue;
        unit->gainPlayerExp(expGained);
        if (unit->isHero()) {
            levelUpHero(*unit);
        } else {
            levelUpAlly(*unit);
        }
    }
    RunData::topBar->getUnitBars()->updateBars();
}

void PlayerInventory::levelUpHero(Player& hero) {
    if (!hero.checkPlayerLvUp()) return;
    playerLvUp = true;
    lvUpText->setActive(true);
    lvUpPlayersLv->text = fmt::format("{} !", hero.playerLv);
    RunData::topBar->updatePlayerLv(hero.playerLv);
    RunData::playerLv = hero.playerLv;
    giveLvUpBtn();
    giveArtifactRewardBtn();
    // The heal stops at the maximum: 60 of 90 health becomes 90, not 110.
    hero.playersHp = std::min(hero.playersHp + kHeroHealPerLevel, hero.playerHpMax);
}

void PlayerInventory::levelUpAlly(Player& ally) {
    if (ally.checkPlayerLvUpReadOnly()) {
        createVictoryListObj("Ally Lv Up", victoryItemImgs.at(ally.enemy ? kMonsterIcon : kAllyIcon),
                             rewardButtonType::allyLvUp, "+ ");
    }
    if (ally.checkPlayerLvUp()) giveAllyLvUpBtn(ally.object());
}

void PlayerInventory::createVictoryListObj(const std::string& name, const Sprite* icon,
                                           rewardButtonType rewardType, const std::string& amt) {
    const Ref<Object> row = victoryObjPrefab->instantiate(listOfVictoryObjsTransform);
    row->name = name;
    row->findChild("Icon")->get<Image>()->sprite = icon;
    row->getInChildren<Text>()->text = victoryText(rewardType, amt);
}

// displayVictory only appends rows, so those of an earlier fight remain until this runs.
void PlayerInventory::clearVictoryListObjs() {
    listOfVictoryObjsTransform->destroyChildren();
}

void PlayerInventory::clickVictoryNext() {
    victoryWindow->setActive(false);
    normalClickSFX();
    // Has to read the flag before it is reset below. The reset keeps this level-up from reopening
    // the window after the next fight.
    levelUpWindow->setActive(playerLvUp);
    if (playerLvUp) {
        playerLvUp = false;
        RunData::soundManager->playSingleSfx(playerLvUpSfx);
    } else {
        showRewardList();
    }
}

} // namespace vell
