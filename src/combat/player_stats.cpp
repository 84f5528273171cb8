/*
 * Works out a unit's attributes, hit points, mana, damage, crit chance and level from base values,
 * gear, artifacts and skill points. setInitialStats rebuilds the current values,
 * calculateGearBonus then rebuilds the gear bonuses, and getUnitTotalStat adds both to the
 * level-up points. The maximum and damage equations read that total, so they are only as fresh as
 * the last rebuild. For the hero, calculateGearBonus also passes a wisdom change on to the other
 * party members and reruns the same steps on them.
 */
#include "combat/player.h"

#include "combat/surroundings.h"
#include "run/gear.h"
#include "run/master_skill_tree.h"
#include "run/owned_artifacts.h"
#include "run/player_inventory.h"

#include <algorithm>

namespace vell {
namespace {

constexpr int kHeroBaseHp = 250;
constexpr int kHpPerSkillPoint = 10;
constexpr int kHeroBaseMana = 50;
constexpr int kAllyBaseMana = 30;
constexpr int kManaPerIntelligence = 5;
constexpr int kAllyLevelCap = 5;
constexpr float kAscensionBonus = 0.1f;
constexpr float kCrabClawResistance = 4;
/// What `plus5Attribs` gives, whatever its name says.
constexpr int kLoneAttributeBonus = 7;

std::array<int, 4> attributeTotals(const Player& player) {
    return {player.getUnitTotalStat(statType::strength), player.getUnitTotalStat(statType::agility),
            player.getUnitTotalStat(statType::intelligence), player.getUnitTotalStat(statType::wisdom)};
}

int attributeBonusOf(const Artifact& artifact) {
    switch (artifact._artifactType) {
    case artifactType::plusAllStats: logInfo("+1 all stats found"); return 1;
    case artifactType::plus5Attribs: logInfo("+7 all stats found"); return kLoneAttributeBonus;
    default: return 0;
    }
}

} // namespace

void Player::setPlayerBaseStats(int str, int agi, int intel, int wis) {
    _base_str = str;
    _base_agi = agi;
    _base_int = intel;
    _base_wis = wis;
}

void Player::setInitialStats() {
    int bonus = 0;
    if (!enemy) {
        for (const Artifact* artifact : unit->listOfArtifacts) bonus += attributeBonusOf(*artifact);
    }
    // Starts from the base values each time, so repeated calls do not pile up the artifact bonus.
    current_str = _base_str + bonus;
    current_agi = _base_agi + bonus;
    current_int = _base_int + bonus;
    current_wis = _base_wis + bonus;
}

int Player::getUnitTotalStat(statType stat) const {
    switch (stat) {
    case statType::strength: return current_str + _strBonus + _strLvUpStat;
    case statType::agility: return current_agi + _agiBonus + _agiLvUpStat;
    case statType::intelligence: return current_int + _intBonus + _intLvUpStat;
    case statType::wisdom: return current_wis + _wisBonus + _wisLvUpStat;
    }
    return 0;
}

int& Player::levelUpPoints(statType stat) {
    // The array holds addresses, so the returned reference stays valid after the array is gone.
    // Its order must match the numbering of statType; a value past the last throws from at().
    return *std::array{&_strLvUpStat, &_agiLvUpStat, &_intLvUpStat, &_wisLvUpStat}.at(static_cast<int>(stat));
}

int Player::getLowestAttribueValue() const {
    const int lowest = std::ranges::min(attributeTotals(*this));
    logInfo("lowest stat attribu is  {}", lowest);
    return lowest;
}

int Player::getHighestAttributeValue() const {
    const int highest = std::ranges::max(attributeTotals(*this));
    logInfo("highest stat attribu is  {}", highest);
    return highest;
}

void Player::calculateGearBonus() {
    // Clears first because the gear is added up below, and units that return early are meant to
    // end with no bonuses.
    stsResitChance = dmgResistance = critChance = evasionChance = 0;
    bonusHpFromGear = gearDmg = gearDmgRange = 0;
    _strBonus = _agiBonus = _intBonus = _wisBonus = 0;

    const int partyIndex = findIndexInParty();
    if (partyIndex == kNotInParty || isPlainEnemy() || isSummon) return;
    addWornGear(partyIndex);
    if (isHero()) addHeroBonuses();

    // Needs the agility from gear, so it follows addWornGear. A total of 12 gives 12 evasion and
    // adds 12 to the crit chance collected from gear.
    evasionChance = static_cast<float>(getUnitTotalStat(statType::agility));
    critChance += evasionChance;

    const int gearHp = bonusHpFromGear + kHpPerStrength * _strBonus;
    // Only the difference since the last call reaches playersHp: gear hit points going from 20 to
    // 35 add 15, and a second call with the same gear adds 0.
    playersHp += gearHp - previousGearHPBonus;
    previousGearHPBonus = gearHp;

    if (isHero()) shareWisdom();
}

void Player::addWornGear(int partyIndex) {
    for (const Ref<Gear> gear : gearWornAt(partyIndex)) {
        dmgResistance += gear->dmgResistance;
        stsResitChance += gear->statusResitChance;
        critChance += gear->critChance;
        _strBonus += gear->strBonus;
        _agiBonus += gear->agilBonus;
        _intBonus += gear->intBonus;
        _wisBonus += gear->wisBonus;
        bonusHpFromGear += gear->hpBonus;
        // Not summed: the last occupied slot decides.
        gearDmg = ceilToInt(gear->damage);
        gearDmgRange = ceilToInt(gear->randomRange);
    }
}

void Player::addHeroBonuses() {
    if (heroOwns(artifactType::crabClaw)) dmgResistance += kCrabClawResistance;
    _wisBonus += skillTreePoints(skillNodeType::pStartingWis);
    bonusHpFromGear += kHpPerSkillPoint * skillTreePoints(skillNodeType::pMaxHp);
}

/// Passes a change in the wisdom of the hero's gear on to the allies' hit points.
void Player::shareWisdom() {
    const int partySize = countOf(RunData::playerInv->playerUnits);
    // previousWisBonus is not updated while the hero is alone, so the change is still pending when
    // an ally joins.
    const int change = _wisBonus - previousWisBonus;
    if (partySize < 2 || change == 0) return;
    for (int index = 1; index < partySize; ++index) {
        const Ref<Player> member = RunData::playerInv->member(index);
        if (!member) continue;
        member->setBonusHPFromPlayer(getUnitTotalStat(statType::wisdom));
        // Refreshes playerHpMax with the new bonus before the cap below uses it.
        member->updatePlayerHPValues();
        // Gear wisdom going from 3 to 5 adds twice wisdomMod to the current hit points, and a drop
        // from 5 to 3 takes as much away.
        member->playersHp += change * wisdomMod;
        if (change > 0) member->playersHp = std::min(member->playersHp, member->playerHpMax);
    }
    previousWisBonus = _wisBonus;
}

void Player::setBonusHPFromPlayer(int hpBonus) {
    bonusHpFromPlayer = hpBonus * wisdomMod;
    bonusDmgFromPlayer = hpBonus;
}

void Player::updatePlayerHPValues() {
    // The order matters: calculateGearBonus reads the current values for evasion, and hpMaxEqn
    // reads the bonuses it leaves behind.
    setInitialStats();
    calculateGearBonus();
    playerHpMax = hpMaxEqn();
}

void Player::updatePlayerValues() {
    calculateGearBonus();
    UpdateHpBar();
    UpdateManaBar();
}

// More than a calculation: with the hauntedSkull the halved maximum also cuts playersHp. If
// strength and gear give 61 and artifacts nothing, the base of 250 makes 311, halved to 155.
int Player::hpMaxEqn() {
    const int own = getUnitTotalStat(statType::strength) * kHpPerStrength + bonusHpFromGear;
    if (ally || isConvertedEnemy) return own + bonusHpFromPlayer;

    int maximum = own + bonusHPFromArtifact + kHeroBaseHp;
    if (heroOwns(artifactType::hauntedSkull)) {
        maximum /= 2;
        playersHp = std::min(playersHp, maximum);
    }
    return maximum;
}

int Player::manaMaxEqn() const {
    return getUnitTotalStat(statType::intelligence) * kManaPerIntelligence +
           (ally ? kAllyBaseMana : kHeroBaseMana);
}

std::array<float, 10> Player::checkAscensionBonus() {
    for (int level = 0; level <= RunData::ascensionLv; ++level) logInfo("Ascen lv {}", level);
    if (RunData::ascensionLv < 1) return {};
    // Fills the first two entries; the other eight are zero.
    return {kAscensionBonus, kAscensionBonus};
}

// Refreshes the stats first, so asking for the damage can also move playersHp through
// calculateGearBonus.
int Player::getBaseAndGearDmg() {
    setInitialStats();
    calculateGearBonus();
    return getUnitTotalStat(statType::strength) + gearDmg;
}

int Player::getBaseAndIntDmg() {
    setInitialStats();
    calculateGearBonus();
    return getUnitTotalStat(statType::intelligence) + gearDmg;
}

int Player::getGearDmg() {
    calculateGearBonus();
    return gearDmg;
}

float Player::calculateDmgFromGear(bool isPhysical) const {
    const int attribute = getUnitTotalStat(isPhysical ? statType::strength : statType::intelligence);
    // The + 1 lets the roll reach gearDmgRange itself, because range leaves its upper end out.
    return static_cast<float>(attribute + gearDmg + rng().range(0, gearDmgRange + 1));
}

float Player::determineCrit() {
    if (isPlainEnemy()) critChance = 0;
    return critChance;
}

bool Player::hasExpForNextLevel() const {
    // hasNextLevel comes first so that the table is read only when there is a further level.
    return hasNextLevel() && playerExp >= expToNextLv[playerLv + 1];
}

bool Player::checkPlayerLvUp() {
    if (!hasExpForNextLevel() || (!isHero() && playerLv >= kAllyLevelCap)) return false;
    ++playerLv;
    // The level has already been raised, so this is the price of the new level, and the surplus is
    // kept: 130 points against a price of 100 leave 30. One call gives at most one level.
    playerExp -= expToNextLv[playerLv];
    logInfo("you're leveling up!");
    return true;
}

bool Player::checkPlayerLvUpReadOnly() const {
    if (!hasExpForNextLevel()) return false;
    logInfo("checked and leveling up (ref only)");
    return true;
}

} // namespace vell
