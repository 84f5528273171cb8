/*
 * Checks the numbers behind a unit: hit points, mana, gear, levels and costs. A test begins a
 * fight with given attributes and artifacts, changes one input, calls the matching update and
 * compares exact results, so the expected figures spell out the formulas.
 */
#include "combat/arena.h"

namespace vell::test {
namespace {

using Stats = Arena;

TEST_F(Stats, AttributeArtifactsAddUpAndTheSkullHalvesHitPoints) {
    using enum artifactType;
    // Three artifacts of 5 on top of 2 make 17. These points add 10 hit points and 5 mana each:
    // 250 + 170 = 420 and 50 + 85 = 135.
    begin({.attributes = 2, .artifacts = {plus5Attribs, plus5Attribs, plusAllStats}});
    EXPECT_EQ(hero()->getUnitTotalStat(statType::wisdom), 17);
    EXPECT_EQ(hero()->playerHpMax, 420);
    EXPECT_EQ(hero()->playerManaMax, 135);

    hero()->unit->listOfArtifacts = {keep(Artifact{._artifactType = hauntedSkull})};
    hero()->bonusHPFromArtifact = 31;
    // With the other artifacts gone, 250 + 20 + 31 = 301 is halved, and the half point is lost.
    hero()->updatePlayerHPValues();
    EXPECT_EQ(hero()->playerHpMax, 150);
    EXPECT_EQ(hero()->playersHp, 150);
}

TEST_F(Stats, AnyAscensionGivesEnemiesOneTenthMoreHitPoints) {
    for (const auto& [level, hitPoints] : {std::pair{0, 10}, {1, 11}, {5, 11}}) {
        begin({.enemies = {makeEnemy(10)}, .beforeFight = [&level] { RunData::ascensionLv = level; }});
        EXPECT_EQ(enemy()->playersHp, hitPoints) << "ascension " << level;
    }
}

TEST_F(Stats, GearMovesCurrentHitPointsOnceAndItsLastSlotSetsTheDamage) {
    begin({.attributes = 3});
    hero()->playersHp = 100;
    Gear& first = wear(0);
    first.damage = 7.2f;
    first.strBonus = 2;
    first.critChance = 5;
    hero()->updatePlayerValues();
    // The second update must change nothing: two points of strength add 20 hit points once, from
    // 100 to 120, and not again.
    hero()->updatePlayerValues();
    EXPECT_EQ(hero()->playersHp, 120);
    EXPECT_EQ(hero()->playerHpMax, 300);
    EXPECT_EQ(hero()->critChance, 8);
    EXPECT_EQ(hero()->getBaseAndGearDmg(), 13);

    wear(2);
    EXPECT_EQ(hero()->getGearDmg(), 0);
}

TEST_F(Stats, TheHerosGearWisdomMovesTheHitPointsOfAllies) {
    Ref<Player> ally;
    begin({.beforeFight = [&] { ally = recruit(); }});
    ally->playersHp = 10;
    Gear& gear = wear(0);
    gear.wisBonus = 2;
    hero()->calculateGearBonus();
    EXPECT_EQ(ally->playersHp, 40);
    EXPECT_EQ(ally->playerHpMax, 130);

    ally->playersHp = 10;
    // A change counts by its difference, so going from 2 to 1 takes 15 from the current 10 and can
    // leave less than zero.
    gear.wisBonus = 1;
    hero()->calculateGearBonus();
    EXPECT_EQ(ally->playersHp, -5);
}

TEST_F(Stats, LevelsCostTheirOwnThresholdAndEndWithTheCapOrTheTable) {
    Ref<Player> ally;
    begin({.beforeFight = [&] { ally = recruit(); }});
    ally->gainPlayerExp(5800 + 9999);
    while (ally->checkPlayerLvUp()) continue;
    EXPECT_EQ(ally->playerLv, 5);
    EXPECT_EQ(ally->playerExp, 9999);
    EXPECT_TRUE(ally->checkPlayerLvUpReadOnly());

    // The table ends after one step that costs 10, so the second check fails with 990 experience
    // to spare.
    hero()->expToNextLv = {0, 0, 10};
    hero()->gainPlayerExp(1000);
    EXPECT_TRUE(hero()->checkPlayerLvUp());
    EXPECT_FALSE(hero()->checkPlayerLvUp());
    EXPECT_FALSE(hero()->checkPlayerLvUpReadOnly());
}

TEST_F(Stats, ManaReductionsCompoundUpToFourFifths) {
    beginAgainstDummies(1);
    StatusEffect* thrift = makeStatus({.status = statusType::manaCostReduc, .pctStatus = 50});
    // Halves compound, from 40 to 20 to 10. A third would give 5, but a fifth of the cost, 8,
    // remains due.
    for (const int cost : {20, 10, 8}) {
        give(hero(), thrift);
        hero()->playersMana = cost - 1;
        EXPECT_FALSE(hero()->hasEnoughMana(40));
        hero()->playersMana = cost;
        EXPECT_TRUE(hero()->hasEnoughMana(40));
        EXPECT_EQ(hero()->playersMana, 0);
    }
}

TEST_F(Stats, ArtifactsAddManaAndOnlyRegenerationCapsIt) {
    beginAgainstDummies(
        1, {artifactType::redManaCost, artifactType::manaWhenHit, artifactType::manaRegenLess50pct});
    hero()->baseManaRegen = 3;
    EXPECT_TRUE(hero()->hasEnoughMana(0));
    strike(hero(), 1);
    EXPECT_EQ(hero()->playersMana, 53);
    // Above the maximum of 50, regeneration brings mana down to it. At 26 the base of 3 is added;
    // at 25, half the maximum, 5 more come.
    for (const auto& [before, after] : {std::pair{53, 50}, {26, 29}, {25, 33}}) {
        hero()->playersMana = before;
        hero()->regenManaAfterTurn();
        EXPECT_EQ(hero()->playersMana, after);
    }
}

} // namespace
} // namespace vell::test
