/*
 * Checks what owned artifacts do at the start of a turn, on entry, on damage, in choosing targets
 * and after a victory. Plain artifact types are passed in the fight's setup; those that carry
 * statuses or a starting type are added through `own` before the fight begins. Several tests own
 * two copies, to show whether the copies add up. The expected numbers are sums over the copies and
 * units involved.
 */
#include "combat/arena.h"

namespace vell::test {
namespace {

class FightArtifacts : public Arena {
protected:
    /// For `FightSetup::beforeFight`.
    static void own(Artifact artifact) {
        // Each call adds another entry, so calling it twice gives two copies.
        RunData::playerInv->getArtifactList().push_back(keep(std::move(artifact)));
    }
};

TEST_F(FightArtifacts, EachCopyActsAtTheStartOfATurnAndSparesSleepers) {
    using enum artifactType;
    beginAgainstDummies(3, {healHpAtTurn, burnEnemyMana, healHpAtTurn, burnEnemyMana});
    Fight::put(spell(1), 0);
    // The card's damage goes to enemy 0, which leaves the losses of the other two to the artifacts
    // alone.
    hero()->setTarget(enemy(0)->object());
    strike(hero(), 20);
    enemy(1)->playersMana = enemy(1)->playerManaMax = 7;
    enemy(1)->mgcResitance = 100;
    give(enemy(2), {.innateStatus = innateStatusType::sleeping});
    fight().playTurn();
    // The two healing copies restore 8 of the 20 points lost.
    EXPECT_EQ(lostBy(hero()), 12);
    // The full 10 are lost although only 7 mana were there to burn and magic resistance is 100.
    EXPECT_EQ(lostBy(enemy(1)), 10);
    EXPECT_EQ(enemy(1)->playersMana, 0);
    EXPECT_EQ(lostBy(enemy(2)), 0);
}

TEST_F(FightArtifacts, TheHeroGetsTheirStatusesOnEntryAndForPoisonOnOthers) {
    StatusEffect* scale = makeStatus({.status = statusType::dmgResist, .duration = 9});
    StatusEffect* ward = makeStatus({.status = statusType::barrier, .duration = 9, .barrierBlockAmt = 3});
    begin({.enemies = {makeEnemy(kDummyHp)}, .beforeFight = [&] {
               recruit();
               own({._artifactType = artifactType::reactiveScale, .statusGivenToPlayer = {scale}});
               for (int copy = 0; copy < 2; ++copy)
                   own({._artifactType = artifactType::barrierForPoison, .statusGivenToPlayer = {ward}});
           }});
    for (const Ref<Player> victim : {enemy(), hero()})
        give(victim, {.isDebuff = true, .status = statusType::poisoned});
    // One stack, although a recruit entered the fight too.
    EXPECT_EQ(hero()->GetStatusEffects()->GetAmtStatusType(statusType::dmgResist), 1);
    // Two copies and two poisoned units still leave a single barrier.
    EXPECT_EQ(hero()->GetStatusEffects()->GetAmtStatusType(statusType::barrier), 1);
}

TEST_F(FightArtifacts, BloodWeaknessLetsDamageOverTimeBeCritical) {
    for (const artifactType owned : {artifactType::none, artifactType::bloodWeakness}) {
        begin({.attributes = 100, .artifacts = {owned}, .enemies = {makeEnemy(kDummyHp)}});
        // Inflicted by the hero rather than through `give`, so that the hero's attributes bear on
        // it.
        hero()->inflictStatus(enemy(), makeStatus({.isDebuff = true, .dmgPerTurn = 4}), 2);
        enemies().decreaseDebuffStatus();
        // One tick of 4, doubled to 8 with the artifact. The attributes are the same in both
        // fights, so the artifact alone makes the difference.
        EXPECT_EQ(lostBy(enemy()), owned == artifactType::none ? 4 : 8);
    }
}

TEST_F(FightArtifacts, BloodthirstyAlliesPickTheLowestShareThatIsAwake) {
    Ref<Player> ally;
    begin({.artifacts = {artifactType::bloodThirstAllies},
           .enemies = {makeEnemy(10), makeEnemy(kDummyHp), makeEnemy(10)},
           .beforeFight = [&] { ally = recruit({spell(1)}); }});
    // The shares left are 9 of 10, 500 of 1000 and 1 of 10. The last is lowest but asleep, so the
    // second is due, even though the first has far fewer points.
    strike(enemy(0), 1);
    strike(enemy(1), kDummyHp / 2);
    strike(enemy(2), 9);
    give(enemy(2), {.innateStatus = innateStatusType::sleeping});
    for (int turn = 0; turn < 10; ++turn) {
        ally->enemyAttack();
        // Drops the attack once the target is chosen, so the hit points stay the same for all ten
        // choices.
        ally->stopAllRoutines();
        EXPECT_EQ(ally->target, enemy(1)->object());
    }
}

TEST_F(FightArtifacts, FallenAlliesStillGiveMana) {
    Ref<Player> fallen;
    begin({.artifacts = {artifactType::manaFromAllies, artifactType::manaFromAllies}, .beforeFight = [&] {
               fallen = recruit();
               recruit();
           }});
    // This is all a recruit has, so it dies.
    strike(fallen, 100);
    // From zero, the mana afterwards is exactly what was regenerated.
    hero()->playersMana = 0;
    hero()->regenManaAfterTurn();
    EXPECT_EQ(hero()->playersMana, hero()->baseManaRegen + 2);
}

TEST_F(FightArtifacts, StartingOnesWeakenEnemiesAndHealOnlyAlliesAfterAVictory) {
    Ref<Player> ally;
    begin({.enemies = {makeEnemy(1)}, .beforeFight = [&] {
               ally = recruit();
               own({._startingArtifactType = startingArtifactType::lessEnemyResis});
               own({._startingArtifactType = startingArtifactType::healAlliesAfterCmbt});
           }});
    // The lowered resistance applies to enemies; the ally's stays at 0.
    EXPECT_EQ(enemy()->stsResitChance, -15);
    EXPECT_EQ(ally->stsResitChance, 0);

    for (const Ref<Player> member : {hero(), ally}) strike(member, 50);
    // The enemy has one hit point, so this card wins the fight.
    Fight::put(spell(1), 0);
    fight().playToTheEnd();
    // The ally gets 20 of its 50 back, the hero none.
    EXPECT_EQ(lostBy(ally), 30);
    EXPECT_EQ(lostBy(hero()), 50);
}

} // namespace
} // namespace vell::test
