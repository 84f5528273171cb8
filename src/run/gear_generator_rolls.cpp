/*
 * Rolls the properties of a new gear and derives its price. Rarity is the main input: its rank is
 * an index into `kRarities` and also widens the ranges for damage, attributes and resistances. The
 * steps write to the gear object and read `_gearType`, `rarity` and `playerLevel` from the
 * generator, so type and rarity must be rolled before the rest.
 */
#include "combat/status_effect.h"
#include "engine/storage/resources.h"
#include "run/gear_generator.h"
#include "services/percent_roll.h"
#include "services/run_data.h"
#include "tiles/skill_tile.h"

#include <array>

namespace vell {
namespace {

/// So many for certain, and one more with a chance in percent.
struct ProcCount {
    int certain;
    int chanceOfOneMore;
};

struct RarityRules {
    /// The highest roll, from 1 to 1000, that gives this rarity.
    int highestRoll;
    int hpPerLevel;
    ProcCount buffs;
    ProcCount tiles;
};

// Rows follow the order of `gearRarity`, and `highestRoll` must rise from row to row for the
// binary search. The gaps between the limits are the chances: 45, 30, 15, 7, 2.5 and 0.5 percent.
constexpr std::array<RarityRules, 6> kRarities{{
    {450, 20, {0, 40}, {0, 30}},
    {750, 30, {1, 0}, {0, 60}},
    {900, 40, {1, 40}, {0, 80}},
    {970, 50, {2, 0}, {1, 50}},
    {995, 55, {3, 0}, {2, 0}},
    {1000, 60, {4, 0}, {3, 0}},
}};

constexpr int kHighestHelmetRoll = 30;
constexpr int kHighestChestRoll = 60;

constexpr int kLowestDamageSpread = 3;

// The resistance roll runs to 100 and this much further for each step of rarity.
constexpr int kResistanceRollPerRarity = 20;
constexpr int kLowestDamageResistanceRoll = 30;
constexpr int kLowestStatusResistanceRoll = 51;

constexpr int kHpChancePerRarity = 20;

constexpr int kBasePrice = 100;
constexpr int kPriceStep = 50;

int rank(gearRarity rarity) {
    return static_cast<int>(rarity);
}

// With {1, 40} the result is 2 if the roll is below 40, otherwise 1.
int rollCount(ProcCount count) {
    return count.certain + (rollPercent() < count.chanceOfOneMore ? 1 : 0);
}

/// Draws `count` different entries, or as many as there are.
template <class T>
std::vector<T> drawDistinct(std::vector<T> pool, int count) {
    std::vector<T> drawn;
    // Each drawn entry leaves the pool, so none repeats, and an emptied pool ends the loop early.
    // The pool is a copy, so the caller's list stays whole.
    while (countOf(drawn) < count && !pool.empty()) {
        const auto entry = pool.begin() + rng().range(0, countOf(pool));
        drawn.push_back(*entry);
        pool.erase(entry);
    }
    return drawn;
}

} // namespace

void GearGenerator::rollGearType(gearType chosenType, bool randomType) {
    const int roll = rollPercent();
    const gearType rolled = roll <= kHighestHelmetRoll  ? gearType::Helmet
                            : roll <= kHighestChestRoll ? gearType::Chest
                                                        : gearType::Weapon;
    _gearType = randomType || chosenType == gearType::Any ? rolled : chosenType;
    generated()._gearType = _gearType;
}

void GearGenerator::rollGearRarity() {
    const int roll = rng().range(1, kRarities.back().highestRoll + 1);
    // Finds the first row whose limit is not below the roll: 450 still gives row 0, 451 gives row
    // 1.
    const auto rules = std::ranges::lower_bound(kRarities, roll, {}, &RarityRules::highestRoll);
    rarity = static_cast<gearRarity>(rules - kRarities.begin());
    generated()._gearRarity = rarity;
}

void GearGenerator::rollGearStats() {
    if (_gearType == gearType::Weapon) rollWeaponStats();
    rollAttributes();
    rollResistances();
}

void GearGenerator::rollWeaponStats() {
    Gear& gear = generated();
    const int grade = rank(rarity);
    gear.damage = static_cast<float>(rng().range(playerLevel + 1, 2 * (grade + playerLevel)));
    // The upper bound is exclusive: 3 to 4 at grade 0, 3 to 9 at grade 5.
    gear.randomRange = static_cast<float>(rng().range(kLowestDamageSpread, grade + 5));
    // Epic and better can always crit; below that, 5 of 10 equally likely draws allow it. The
    // chance then lies between 1 and 2 * grade + 1, so up to 7 at grade 3.
    const bool canCrit = rarity >= gearRarity::epic || rng().range(0, 10) < 5;
    if (canCrit) gear.critChance = static_cast<float>(rng().range(1, 2 * grade + 2));
}

void GearGenerator::rollAttributes() {
    Gear& gear = generated();
    // Pointers to the fields themselves, so that a draw without repeats sets each attribute at
    // most once.
    const std::vector attributes{&gear.strBonus, &gear.agilBonus, &gear.intBonus, &gear.wisBonus};
    const int count = rng().range(1, rank(rarity) + 1);
    for (int* bonus : drawDistinct(attributes, count)) *bonus = rng().range(1, rank(rarity) + 1);
}

void GearGenerator::rollResistances() {
    const int power = playerLevel + rank(rarity);
    // Weapons get half, rounded down. At level 3 and rank 2, `power` is 5 and `againstDamage` is 3
    // to 9, or 1 to 4 on a weapon.
    const int divisor = _gearType == gearType::Weapon ? 2 : 1;
    const int againstDamage = rng().range(playerLevel, 2 * power) / divisor;
    const int againstStatus = rng().range(playerLevel, 3 * power) / divisor;
    // One roll decides both resistances. At rank 0 it runs from 0 to 99: below 30 gives neither,
    // 30 to 50 only the one against damage, 51 and up both. An artifact skips the roll and takes
    // 51, which passes both limits.
    const int roll = rarity == gearRarity::artifact
                         ? kLowestStatusResistanceRoll
                         : rng().range(0, kResistanceRollPerRarity * rank(rarity) + 100);

    Gear& gear = generated();
    if (roll >= kLowestDamageResistanceRoll) gear.dmgResistance = static_cast<float>(againstDamage);
    if (roll >= kLowestStatusResistanceRoll) gear.statusResitChance = static_cast<float>(againstStatus);
}

void GearGenerator::rollGearHpBonus() {
    if (_gearType == gearType::Weapon) return;
    // The limit is 20 at rank 0 and 60 at rank 2. A rank 2 gear at level 3 then gets 40 * 3 = 120.
    if (rollPercent() < kHpChancePerRarity * (rank(rarity) + 1)) {
        generated().hpBonus = kRarities[rank(rarity)].hpPerLevel * playerLevel;
    }
}

void GearGenerator::rollGearBuffProc() {
    const int count = rollCount(kRarities[rank(rarity)].buffs);
    generated().equipmentBuffs =
        drawDistinct(resources().loadAll<StatusEffect>("StatusEffects/WpnBuff"), count);
}

void GearGenerator::rollGearTileProc() {
    const int count = rollCount(kRarities[rank(rarity)].tiles);
    generated().equipmentTiles =
        drawDistinct(resources().loadAll<SkillTile>("StatusEffects/WpnSkills"), count);
}

void GearGenerator::calculateGearPrice() {
    Gear& gear = generated();
    // The type counts as steps too: helmet 0, chest 1, weapon 2. A rank 2 weapon in world 1 makes
    // 5 steps, so it costs 5 * 50 + 100 = 350 and sells for 175.
    const int steps = rank(rarity) + RunData::currentWorld + static_cast<int>(_gearType);
    gear.gearPrice = steps * kPriceStep + kBasePrice;
    gear.gearSellPrice = gear.gearPrice / 2;
}

} // namespace vell
