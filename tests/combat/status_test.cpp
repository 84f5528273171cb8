/*
 * Follows statuses from the moment they are given until they end, including what their end sets
 * off. A test hands a status to a unit, then calls the manager's `decreaseDebuffStatus` or
 * `decreaseBuffStatus`, each call being one tick for that side, and reads the holders, the markers
 * or the hit points lost. Rolls are fixed with `rigNextRoll` just before the call that uses them.
 */
#include "combat/arena.h"

#include <limits>

namespace vell::test {
namespace {

using Statuses = Arena;

TEST_F(Statuses, StacksShareAnIconAndTickWithTheNewestDamage) {
    beginAgainstDummies(1, {artifactType::pDmgFromDebuff});
    const StatusEffect* poison = makeStatus({.isDebuff = true, .dmgPerTurn = 1});
    enemy()->addStatusEffect(poison, 1, 3, 0);
    enemy()->addStatusEffect(poison, 2, 5, 0);
    const auto holders = enemy()->statusHolders();
    EXPECT_EQ(holders[0]->amtTxt->text, "2");
    EXPECT_FALSE(holders[1]->object()->isShown());

    // Two stacks tick with the newest damage of 5, plus 2 with the artifact, for 14 in all. The
    // older stack then ends and the icon passes to the other, which deals 7 at the second tick;
    // the third finds nothing left.
    enemies().decreaseDebuffStatus();
    EXPECT_EQ(lostBy(enemy()), 2 * (5 + 2));
    EXPECT_FALSE(holders[0]);
    EXPECT_TRUE(holders[1]->object()->isShown());
    EXPECT_EQ(holders[1]->amtTxt->text, "1");

    enemies().decreaseDebuffStatus();
    enemies().decreaseDebuffStatus();
    EXPECT_EQ(lostBy(enemy()), 3 * (5 + 2));
}

TEST_F(Statuses, ACountFitsItsIconHoweverLargeItGrows) {
    beginAgainstDummies(1);
    give(enemy(), {.isDebuff = true});
    game().step();
    StatusEffectHolder& icon = *enemy()->statusHolders()[0];
    // Counts are cut off and not rounded: 999'999 reads 999k, where rounding would give 1000k, and
    // the largest int, 2147483647, reads 2B.
    for (const auto& [count, shown] : {std::pair{999, "999"},
                                       {1014, "1k"},
                                       {999'999, "999k"},
                                       {1'000'000, "1M"},
                                       {std::numeric_limits<int>::max(), "2B"}}) {
        icon.updateText(count);
        icon.updateBarrierText(count);
        for (const Ref<Text> digits : {icon.amtTxt, icon.barrierTxt}) {
            EXPECT_EQ(digits->text, shown);
            EXPECT_FALSE(digits->overflows()) << shown;
        }
    }
}

TEST_F(Statuses, ADebuffIsResistedOnARollOfAtMostTheResistance) {
    beginAgainstDummies(1);
    const StatusList curse{makeStatus({.isDebuff = true, .duration = 2})};
    // A roll equal to the resistance counts as resisted, so 0 keeps the curse off and 1 lets it
    // in. Its turns are the duration of 2 plus the 3 passed in.
    rigNextRoll(0);
    hero()->checkAddStatusEffect(enemy(), curse, 3);
    EXPECT_TRUE(enemy()->statusHolders().empty());
    rigNextRoll(1);
    hero()->checkAddStatusEffect(enemy(), curse, 3);
    EXPECT_EQ(enemy()->statusHolders().at(0)->numTurnsOfEffect, 5);
}

TEST_F(Statuses, TheStartingArtifactLengthensABuffOnARollUpToTwenty) {
    beginAgainstDummies(1);
    hero()->unit->listOfArtifacts = {
        keep(Artifact{._startingArtifactType = startingArtifactType::chanceForBuffTime})};
    for (const auto& [roll, turns] : {std::pair{20, 3}, {21, 2}}) {
        rigNextRoll(roll);
        hero()->checkAddStatusEffect(hero(), {makeStatus({.duration = 2})}, 0);
        EXPECT_EQ(hero()->statusHolders().back()->numTurnsOfEffect, turns);
    }
}

TEST_F(Statuses, AHitEndsSleepAtTheNextTick) {
    beginAgainstDummies(1);
    give(enemy(), {.innateStatus = innateStatusType::sleeping});
    EXPECT_TRUE(enemy()->sleepingFx->isShown());
    strike(enemy(), 1);
    EXPECT_FALSE(enemy()->sleepingFx->isShown());
    // The blow hides the marker at once, but the status itself stays until the buffs tick.
    EXPECT_TRUE(enemy()->isSleeping());
    enemies().decreaseBuffStatus();
    EXPECT_FALSE(enemy()->isSleeping());
    EXPECT_FALSE(enemy()->sleepingFx->isShown());
}

TEST_F(Statuses, AMarkerGoesWithItsOwner) {
    beginAgainstDummies(1);
    const Ref<Player> victim = enemy();
    give(victim, {.status = statusType::stunned});
    strike(victim, kDummyHp);
    EXPECT_FALSE(victim->stunnedFx->isShown());
}

TEST_F(Statuses, ASlimeSplitsWhenItsTimeIsUpEvenIfTheSameTickKillsIt) {
    beginAgainstDummies(2);
    enemies().enemyPrefab[enemyTemplate::kSplitSlime] = templateOf(makeEnemy(7));
    StatusEffect* split = makeStatus({.isDebuff = true, .innateStatus = innateStatusType::slimeSplit});
    give(enemy(0), split, 1);
    give(enemy(1), split, 1);
    give(enemy(1), {.isDebuff = true, .dmgPerTurn = kDummyHp});
    // Both splits run out at this tick, which also kills the second slime. Two new ones from each
    // make four, told from the dummies by their 7 hit points.
    enemies().decreaseDebuffStatus();
    const PlayerList slimes = enemies().getAliveEnemies();
    ASSERT_EQ(slimes.size(), 4u);
    for (const Ref<Player> slime : slimes) EXPECT_EQ(slime->playersHp, 7);
}

TEST_F(Statuses, AFriendKilledByItsDamageOverTimeCountsNothingDown) {
    Ref<Player> ally;
    begin({.enemies = {makeEnemy(10)}, .beforeFight = [&] { ally = recruit(); }});
    give(ally, {.isDebuff = true, .dmgPerTurn = kDummyHp}, 3);
    // The holder is fetched before the tick that kills the ally, and its count still reads 3
    // afterwards because the dead are not counted down.
    const Ref<StatusEffectHolder> doom = ally->statusHolders().at(0);
    friends().decreaseDebuffStatus();
    EXPECT_FALSE(ally->isAlive);
    EXPECT_EQ(doom->numTurnsOfEffect, 3);
}

TEST_F(Statuses, APhoenixLeavesAnEggThatHatches) {
    Unit* phoenix = makeEnemy(100);
    phoenix->innateAbilities = {
        makeStatus({.duration = 99, .innateStatus = innateStatusType::pheonixResurrection})};
    Unit* egg = makeEnemy(50);
    egg->innateAbilities = {makeStatus({.duration = 2, .innateStatus = innateStatusType::pheonixEgg})};
    begin({.enemies = {phoenix}});
    enemies().enemyPrefab[enemyTemplate::kPhoenix] = templateOf(phoenix);
    enemies().enemyPrefab[enemyTemplate::kPhoenixEgg] = templateOf(egg);
    enemies().enemyPrefab[enemyTemplate::kPhoenixFlame] = templateOf(makeEnemy(5));

    strike(enemy(), 100);
    EXPECT_EQ(enemies().getAliveEnemies().size(), 3u);
    // The egg's duration of 2 lets it outlast the first tick and hatch at the second.
    enemies().decreaseBuffStatus();
    EXPECT_EQ(enemy()->unit, egg);
    enemies().decreaseBuffStatus();
    EXPECT_EQ(enemy()->unit, phoenix);
}

TEST_F(Statuses, ImmolationStrikesAtEachTickAndOnceMoreWhenCleared) {
    begin({.attributes = 4, .enemies = {makeEnemy(100), makeEnemy(100)}});
    give(hero(),
         {.status = statusType::immolation, .dmgEnemiesPerTurn = true, .attributeMultiplierForDmg = 1.5f});
    friends().decreaseBuffStatus();
    // Four points times 1.5 deal 6 to each enemy: once at the tick, once as the status is cleared,
    // and not at the tick after, hence 12.
    hero()->ClearStatusBuffs();
    friends().decreaseBuffStatus();
    EXPECT_EQ(lostBy(enemy(0)), 12);
    EXPECT_EQ(lostBy(enemy(1)), 12);
}

} // namespace
} // namespace vell::test
