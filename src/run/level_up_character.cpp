/*
 * Spends and takes back attribute points on the hero. Opening resets the budget and records the
 * hero's present points as floors; each press is then checked by `allows`, applied by `movePoint`
 * and shown by `updateTxt`. A step of 1 or -1 runs through the whole change, so taking a point
 * back reverses the health it brought.
 */
#include "run/level_up_character.h"

#include "combat/player.h"
#include "engine/scene/scenes.h"
#include "run/ascension_controller.h"
#include "run/player_inventory.h"
#include "run/top_bar.h"
#include "run/top_bar_unit_info_holder.h"
#include "run/unlocks.h"
#include "services/localization.h"
#include "services/scene_names.h"
#include "services/sound_manager.h"

#include <array>

namespace vell {
namespace {

constexpr int kPointsLeftRow = 9;

/// By `statType`.
constexpr std::array kFloors{&LevelUpCharacter::initialStr, &LevelUpCharacter::initialAgi,
                             &LevelUpCharacter::initialInt, &LevelUpCharacter::initialWis};

Player& hero() {
    return *RunData::playerInv->hero();
}

int& heroPoints(int stat) {
    return hero().levelUpPoints(static_cast<statType>(stat));
}

void shareWisdomWithAllies(int step) {
    hero().updatePlayerHPValues();
    // Place 0 is the hero, so the loop starts at 1. With `wisdomMod` at 2, a step of -1 takes 2
    // from each ally's current health.
    for (int place = 1; place < countOf(RunData::playerInv->playerUnits); ++place) {
        const Ref<Player> ally = RunData::playerInv->member(place);
        ally->playersHp += step * hero().wisdomMod;
        ally->setBonusHPFromPlayer(hero().getUnitTotalStat(statType::wisdom));
    }
}

} // namespace

void LevelUpCharacter::onEnable() {
    // Set before `getIntialStats`, which already prints the number. Points left from an earlier
    // opening are dropped.
    statsToSpend = kPointsPerOpening;
    getIntialStats();
    RunData::topBar->showTopBar(true);
}

void LevelUpCharacter::getIntialStats() {
    RunData::topBar->setHeroIcon(RunData::playersClass);
    RunData::topBar->viewUnitBars(true);
    // Must precede the floors: a new hero's points are zeroed first, so the floors are 0. After a
    // level-up the points stay, and a hero with 4 in strength cannot go below 4.
    if (scenes().isLoaded(scene::kHeroSelect)) prepareNewHero(hero());
    for (int stat = 0; stat < countOf(kFloors); ++stat) this->*kFloors[stat] = heroPoints(stat);
    RunData::topBar->getUnitBars()->updateBars();
    updateTxt();
}

void LevelUpCharacter::prepareNewHero(Player& hero) {
    for (int stat = 0; stat < countOf(kFloors); ++stat) heroPoints(stat) = 0;
    // Either class starts with 36 points in total, spread differently.
    if (RunData::playersClass == playerClass::warrior) hero.setPlayerBaseStats(14, 10, 7, 5);
    if (RunData::playersClass == playerClass::wizard) hero.setPlayerBaseStats(6, 8, 14, 8);

    const bool canAscend = highestAscension(RunData::playersClass) > 0;
    ascensionPanel->setActive(canAscend);
    if (canAscend) {
        ascensionPanel->get<AscensionController>()->setAscensionLv();
    } else {
        // Without this, a level chosen earlier would stay in force for a class that has no
        // ascension open.
        RunData::ascensionLv = 0;
    }
}

bool LevelUpCharacter::allows(int code) const {
    if (code == 0 || code < -countOf(kFloors) || code > countOf(kFloors)) return false;
    if (code > 0) return statsToSpend > 0;
    // Codes start at 1 because 0 has no sign: -1 is index 0, strength, and -3 is index 2,
    // intelligence.
    const int stat = -code - 1;
    return heroPoints(stat) > this->*kFloors[stat];
}

void LevelUpCharacter::incrStat(int code) {
    if (code > 0) {
        RunData::soundManager->playSingleSfx(incrStatSfx);
    } else {
        RunData::soundManager->clickBack();
    }
    // A refused press still plays its sound and refreshes the texts, but moves no point.
    if (allows(code)) movePoint(static_cast<statType>(std::abs(code) - 1), code > 0 ? 1 : -1);
    RunData::topBar->getUnitBars()->updateBars();
    updateTxt();
}

void LevelUpCharacter::movePoint(statType stat, int step) {
    hero().levelUpPoints(stat) += step;
    statsToSpend -= step;
    // Current health follows the point both ways, so raising and lowering strength in turn gains
    // nothing.
    if (stat == statType::strength) hero().playersHp += step * Player::kHpPerStrength;
    if (stat == statType::wisdom) shareWisdomWithAllies(step);
}

void LevelUpCharacter::updateTxt() {
    strTxt->text = std::to_string(hero().current_str + hero()._strLvUpStat);
    agiTxt->text = std::to_string(hero().current_agi + hero()._agiLvUpStat);
    intTxt->text = std::to_string(hero().current_int + hero()._intLvUpStat);
    wisTxt->text = std::to_string(hero().current_wis + hero()._wisLvUpStat);
    const std::string label =
        RunData::localization->translateandReturnString(ptsRemaining, kPointsLeftRow, langugeType::UI);
    ptsRemaining->text = fmt::format("{}: <color=#00FF04>{}</color>", label, statsToSpend);
}

} // namespace vell
