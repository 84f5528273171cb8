/*
 * Pins down the arithmetic of taking damage: resistances, barriers, splash, rounding, returned
 * damage, and what a death sets off. The tests mostly call `strike` or `takeDamage` on a unit
 * directly, so no card, aim or roll to hit comes into it. Dummies with 1000 hit points keep
 * percentages easy to read. Where the order of steps matters, the numbers are chosen so that
 * another order gives another result.
 */
#include "combat/arena.h"

namespace vell::test {
namespace {

using Damage = Arena;
using testing::ElementsAre;

TEST_F(Damage, DefencesApplyByTheKindOfHit) {
    beginAgainstDummies(1);
    enemy()->physResistance = 20;
    enemy()->mgcResitance = 50;
    give(enemy(), {.status = statusType::dmgResist, .pctStatus = 10});
    // Percentages are added up: 20 + 10 leaves 7 of 10 for a physical hit, and 50 + 10 leaves 4
    // for a magical one.
    EXPECT_EQ(enemy()->calculateDmg(10, true, false), 7);
    EXPECT_EQ(enemy()->calculateDmg(10, false, false), 4);

    give(enemy(), {.status = statusType::reducePhysicalResis, .pctStatus = 50});
    give(enemy(), {.status = statusType::fixedBlockAmt, .pctStatus = 5});
    // Resistance is now 30 - 50 = -20, which makes 12, and the fixed block of 5 comes off last.
    // Blocking first would give 6.
    EXPECT_EQ(enemy()->calculateDmg(10, true, false), 7);
    // 4 less the block of 5 stops at 0 instead of healing.
    EXPECT_EQ(enemy()->calculateDmg(10, false, false), 0);
    EXPECT_EQ(enemy()->calculateDmg(10, false, true), 15);
}

TEST_F(Damage, BarriersAbsorbInOrderAndOnlyRenewingOnesComeBack) {
    beginAgainstDummies(1);
    give(enemy(), {.status = statusType::barrier, .barrierBlockAmt = 5});
    give(enemy(), {.status = statusType::barrier, .barrierBlockAmt = 10, .barrierRenews = true});
    strike(enemy(), 12);
    EXPECT_EQ(lostBy(enemy()), 0);
    // The first barrier takes 5 and is gone; the second takes the other 7 of its 10.
    ASSERT_EQ(enemy()->statusHolders().size(), 1u);
    const Ref<Text> points = enemy()->statusHolders()[0]->barrierTxt;
    EXPECT_EQ(points->text, "3");

    strike(enemy(), 5);
    // The 3 points left absorb part of the 5. The empty barrier keeps its holder, as it is due to
    // be refilled.
    EXPECT_EQ(lostBy(enemy()), 2);
    enemies().decreaseBuffStatus();
    EXPECT_EQ(points->text, "10");
}

TEST_F(Damage, AComboBreakerStopsLaterHitsUntilManaRegenerates) {
    beginAgainstDummies(1);
    for (const auto& [unit, hitsTaken] : {std::pair{hero(), 2}, {enemy(), 5}}) {
        give(unit, {.innateStatus = innateStatusType::comboBreaker});
        for (int hit = 0; hit < 8; ++hit) strike(unit, 1);
        // Each hit costs one point, so the loss is the number of hits let through: 2 for the hero
        // and 5 for an enemy, out of 8.
        EXPECT_EQ(lostBy(unit), hitsTaken);
        unit->regenManaAfterTurn();
        strike(unit, 1);
        EXPECT_EQ(lostBy(unit), hitsTaken + 1);
    }
}

TEST_F(Damage, SplashIsResistedTwiceAndComesBeforeAnIllusionsFrailty) {
    beginAgainstDummies(2);
    enemy(0)->isIllusion = true;
    enemy(0)->physResistance = enemy(1)->physResistance = 50;
    enemy(0)->takeDamage(40, true, false, false, 0.5f, colors::kRed, false);
    // Resistance halves 40 to 20, and the illusion takes four times that.
    EXPECT_EQ(lostBy(enemy(0)), 80);
    // Splash is half of the 20, and the neighbour's own resistance halves it again. Taken after
    // the illusion's factor it would be 20.
    EXPECT_EQ(lostBy(enemy(1)), 5);
}

TEST_F(Damage, NumbersAreRoundedUpAndHealingShowsItsFullAmount) {
    beginAgainstDummies(1);
    strike(hero(), 0);
    strike(hero(), 1.1f);
    hero()->heal(4.2f);
    enemy()->takeDamage(9.2f, true, false, true, 0, colors::kRed, false);
    // The hit of 0 queues no text. The heal shows 5 although only 2 points were missing.
    EXPECT_THAT(queuedTexts(), ElementsAre("2", "+ 5", "<i>" + translated(34, langugeType::MISC) + "10</i>"));
    EXPECT_EQ(lostBy(hero()), 0);
}

TEST_F(Damage, ReturnedDamageIsNotReturnedAgain) {
    beginAgainstDummies(1);
    StatusEffect* thorns = makeStatus({.pctStatus = 100, .innateStatus = innateStatusType::dmgRtrn});
    give(hero(), thorns);
    give(enemy(), thorns);
    // `strike` names no attacker, so the one to hit back has to be set by hand.
    hero()->setLastAttacker(enemy());
    enemy()->setLastAttacker(hero());
    strike(enemy(), 10);
    strike(hero(), 1);
    // Each unit loses its own hit plus the other's returned in full: 10 + 1 and 1 + 10. Returning
    // a return would add more.
    EXPECT_EQ(lostBy(enemy()), 11);
    EXPECT_EQ(lostBy(hero()), 11);
}

TEST_F(Damage, AnEnemyPaysOutOnceAndAnIllusionOneTwentieth) {
    Unit* kind = makeEnemy(10);
    kind->goldValue = 39;
    kind->expValue = 100;
    begin({.artifacts = {artifactType::maxHPFromKills}, .enemies = {kind, kind}});
    enemy(1)->isIllusion = true;
    // The first enemy is struck again after its death, which must pay nothing.
    for (const Ref<Player> unit : {enemy(0), enemy(0), enemy(1)}) strike(unit, 10);
    // 39 for the real enemy and 39 / 20, cut down to 1, for the illusion.
    EXPECT_EQ(RunData::turnMngr->goldEarned, 40);
    EXPECT_EQ(RunData::turnMngr->expEarned, 105);
    EXPECT_EQ(hero()->playerHpMax, kHeroHp + 5);
    // The maximum rises by 5, but the current points do not follow.
    EXPECT_EQ(hero()->playersHp, kHeroHp);
}

TEST_F(Damage, ALeadersDeathKillsItsFollowersWhoseOwnDeathEffectsRun) {
    beginAgainstDummies(3);
    give(enemy(1), {.innateStatus = innateStatusType::leader});
    give(enemy(0), {.isDebuff = true, .innateStatus = innateStatusType::explodeOnDeath});
    give(enemy(2), {.innateStatus = innateStatusType::explodeOnDeath}); // A buff: cleared first.
    strike(enemy(1), kDummyHp);
    EXPECT_FALSE(enemies().checkEnemiesAlive());
    // One explosion's worth: that of enemy 0, whose status is a debuff and so is still there when
    // it dies.
    EXPECT_EQ(lostBy(hero()), 50);
}

TEST_F(Damage, CorpsesExplodeInAChainAndInspireTheSurvivors) {
    beginAgainstDummies(3);
    StatusEffect* blast = makeStatus({.status = statusType::corpseExplosion, .pctStatus = 25});
    give(enemy(0), blast);
    give(enemy(2), blast);
    give(enemy(2),
         {.innateStatus = innateStatusType::inspireCourage,
          .createAdditionalStatus = {makeStatus({.status = statusType::PhyMagAtkUp, .duration = 1})}});
    enemy(2)->playersHp = 1;
    strike(enemy(0), kDummyHp);
    // Each blast is a quarter of the maximum, 250, even from enemy 2, which had a single point
    // left. The first blast kills it and so sets off the second.
    EXPECT_EQ(lostBy(enemy(1)), 500);
    EXPECT_TRUE(enemy(1)->checkSpecificStatusEff(statusType::PhyMagAtkUp));
}

} // namespace
} // namespace vell::test
