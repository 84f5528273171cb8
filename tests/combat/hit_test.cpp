/*
 * Follows whole hits from a card, an enemy's skill, a weapon or a cast ability to what they leave
 * on the units. `play` puts a card in the first slot and sweeps, while `cast` runs an ability
 * alone and waits for it to end. `forManyTurns` looks only at what an enemy chooses, without
 * letting it act. Chance is removed by rigging the roll, by certain chances, or by an evasion of
 * -1.
 */
#include "combat/arena.h"

#include "combat/ability_on_cast.h"
#include "run/top_bar.h"
#include "tiles/executable_skill_tile.h"
#include "tiles/item.h"

namespace vell::test {
namespace {

class Hits : public Arena {
protected:
    // Returns the traits rather than a finished tile, so that a test can add to them before `play`
    // builds the card.
    static SkillTraits blow(int damage) {
        return {.magical = true, .baseAtkDmg = damage, .castOnEnemy = true};
    }

    /// Plays one card of the hero's at the first enemy.
    void play(SkillTraits traits) {
        Fight::put(makeSkill(std::move(traits)), 0);
        // The target is set before the sweep, as the card needs one to hit. Cards a test has put
        // in other slots are swept as well.
        hero()->setTarget(enemy()->object());
        fight().sweep();
    }

    void cast(AbilityOnCastDefinition ability, Ref<Player> target) {
        AbilityOnCast::cast(ability, hero(), target);
        // An ability runs over several frames; checking earlier would see only part of its effect.
        game().waitUntil("the ability ends", [] { return !Game::isShown("Ability"); });
    }

    /// Lets the first enemy choose its skill and target again and again, without playing them.
    void forManyTurns(const std::function<void()>& check) {
        for (int turn = 0; turn < 40; ++turn) {
            // The choice is made at once and the attack itself runs as a routine, so `check` sees
            // the choice and the stop below cancels the blow.
            enemy()->enemyAttack();
            check();
            enemy()->stopAllRoutines();
        }
    }

    static int lostByAll() {
        int total = 0;
        // Counts the living only; what a dead enemy lost is left out.
        for (const Ref<Player> unit : enemies().getAliveEnemies()) total += lostBy(unit);
        return total;
    }
};

TEST_F(Hits, ACriticalProjectileDealsDoubleAndSplashSpreadsItsStatuses) {
    beginAgainstDummies(2);
    // A chance of 100 makes the critical hit certain.
    wear(0).critChance = 100;
    SkillTraits card = blow(10);
    card.projectile = true;
    card.splashPct = 0.25f;
    card.statusEffectsList = {makeStatus({.status = statusType::addStats, .duration = 9})};
    play(card);
    EXPECT_EQ(lostBy(enemy(0)), 20);
    // A quarter of the doubled 20, so splash is taken after the critical.
    EXPECT_EQ(lostBy(enemy(1)), 5);
    EXPECT_TRUE(enemy(1)->checkSpecificStatusEff(statusType::addStats));
}

TEST_F(Hits, EnemiesReachFullDamageInTheThirdRoundAndStealWhatTheyDeal) {
    SkillTraits mug = blow(30);
    mug.stealsGold = true;
    begin({.enemies = {makeEnemy(kDummyHp, {makeSkill(mug)})}});
    Fight::put(spell(1), 0);
    // No roll is low enough to miss.
    game().afterFrame = [] { hero()->evasionChance = -1; };
    // The rounds add 10, 20, 30 and 30: one third of the skill's 30, two thirds, then all of it.
    for (const int total : {10, 30, 60, 90}) {
        fight().playTurn();
        EXPECT_EQ(lostBy(hero()), total);
        // One gold goes for each point of damage dealt, also while the damage is still reduced.
        EXPECT_EQ(RunData::topBar->playerGold, TopBar::kStartingGold - total);
    }
}

TEST_F(Hits, StolenManaIsTheDamageBeforeDefences) {
    beginAgainstDummies(1);
    enemy()->playersMana = 30;
    enemy()->mgcResitance = 50;
    hero()->playersMana = 0;
    SkillTraits drain = blow(10);
    drain.stealsMana = true;
    play(drain);
    // Resistance would leave 5 of the 10 damage, yet the full 10 mana change hands.
    EXPECT_EQ(enemy()->playersMana, 20);
    EXPECT_EQ(hero()->playersMana, 10);
}

TEST_F(Hits, LifestealCountsAHitOfItsOwn) {
    beginAgainstDummies(1);
    strike(hero(), 100);
    give(hero(), {.status = statusType::magLifesteal, .pctStatus = 50});
    give(hero(), {.status = statusType::atkLifesteal, .pctStatus = 50});
    play(blow(20));
    // Half of the 20 dealt comes back. Only the lifesteal for magical hits counts here; both
    // together would leave 80.
    EXPECT_EQ(lostBy(hero()), 90);
    // The card's hit is one and the lifesteal the other.
    EXPECT_EQ(enemy()->hitCounter, 2);
}

TEST_F(Hits, AWeaponsSpellCastsNoFurtherSpellAndNeedsALivingTarget) {
    SkillTile* bolt = spell(5);
    bolt->pctChanceToCast = 100;
    beginAgainstDummies(1);
    wear(0).equipmentTiles = {bolt};
    play(blow(10));
    // The weapon's spell may still be under way when the sweep is over.
    fight().waitForTurn();
    // 10 from the card and 5 from the bolt. The bolt's own chance is 100, so a bolt that could set
    // off another would add more.
    EXPECT_EQ(lostBy(enemy()), 15);

    hero()->deselectPlayerEnemy();
    hero()->castSpellFromWpn(bolt);
    // Gives a spell cast without a target time to land, so that the unchanged loss means
    // something.
    game().wait(2);
    EXPECT_EQ(lostBy(enemy()), 15);
}

TEST_F(Hits, AWeaponsDebuffLandsOnARollOfAtMostItsChance) {
    beginAgainstDummies(1);
    StatusEffect* chill = makeStatus({.isDebuff = true, .status = statusType::ice, .pctStatus = 7.9f});
    wear(0).equipmentBuffs = {makeStatus({.isDebuff = true, .pctChanceToOccur = 10, .statusFromWpn = chill})};
    for (const int roll : {10, 11}) {
        // Rigged right before the check, so that no other draw takes the roll.
        rigNextRoll(roll);
        hero()->checkWpnBuffEffects(enemy(), 1, false, false, {});
        // The roll of 10 lands and 7.9 is cut to 7; the roll of 11 must add nothing to it.
        EXPECT_EQ(enemy()->getMissChanceFromDebuffs(), 7);
    }
}

TEST_F(Hits, LightningAndFlaskTouchTheirNumberOfTimes) {
    struct Case {
        Ability ability;
        int enemies, damage;
    };
    // The damage is written as touches times damage for each. Lightning alone with one enemy
    // touches once, as it has no other to leap to, while the flask bounces on the same enemy all 6
    // times.
    StatusEffect* acid = makeStatus({.isDebuff = true, .duration = 1});
    for (const Case row : {Case{Ability::ChainLightning, 1, 3},
                           {Ability::ChainLightning, 3, 4 * 3},
                           {Ability::ChainLightningUpg, 2, 5 * 7},
                           {Ability::BouncingFlask, 1, 6 * 3},
                           {Ability::BouncingFlaskUpg, 3, 12 * 3}}) {
        begin({.attributes = 3, .enemies = std::vector(row.enemies, makeEnemy(kDummyHp))});
        cast({.thisAbility = row.ability, .statusEffectsFromAbility = {acid}}, enemy());
        // Summed over the enemies, so it doesn't matter which of them each leap or bounce picks.
        EXPECT_EQ(lostByAll(), row.damage) << enumName(row.ability);
    }
}

TEST_F(Hits, DebuffsAreDoubledAtFullLengthAndCopiedWithWhatIsLeft) {
    beginAgainstDummies(2);
    // Two turns left of a full five, so that a copy and a doubling can be told apart.
    give(enemy(1), {.isDebuff = true, .duration = 5}, 2);
    give(enemy(1), {.isDebuff = false});
    // A roll at which the prism does copy.
    rigNextRoll(25);
    cast({.thisAbility = Ability::DarkPrism}, enemy(0));
    cast({.thisAbility = Ability::DblDebuffUpg}, enemy(0));
    const auto holders = enemy(0)->statusHolders();
    // The copied debuff and its double. The other enemy's second status is no debuff and stays
    // behind.
    ASSERT_EQ(holders.size(), 2u);
    // The copy keeps the 2 turns left, while the doubling starts again at the full 5.
    EXPECT_EQ(holders[0]->numTurnsOfEffect, 2);
    EXPECT_EQ(holders[1]->numTurnsOfEffect, 5);
    EXPECT_EQ(enemy(1)->statusHolders().size(), 2u);
}

TEST_F(Hits, DebuffsCopiedBackAndForthStopAtTheMostStacks) {
    constexpr int kCasts = 60;
    constexpr int kMost = StatusEffects::kMostStacks;
    beginAgainstDummies(2);
    // Each enemy starts with one debuff that the other lacks, so every stack beyond that comes
    // from copying.
    const StatusEffect* poison = give(enemy(0), {.isDebuff = true, .status = statusType::poisoned});
    const StatusEffect* slumber =
        give(enemy(1), {.isDebuff = true, .innateStatus = innateStatusType::sleeping});
    const auto stacks = [](Ref<Player> unit, const StatusEffect* effect) {
        const auto& counts = unit->GetStatusEffects()->amtStatus;
        const auto entry =
            std::ranges::find(counts, effect->statusName, &StatusEffects::StackCount::statusName);
        // A status without an entry has no stacks.
        return entry == counts.end() ? 0 : entry->count;
    };
    // Each cast copies two in five of the other enemy's debuffs, earlier copies included, so both keep
    // growing.
    for (int cast = 0; cast < kCasts; ++cast) {
        // The loop variable hides the method, hence `this->`. The target alternates, so the copies
        // go both ways.
        this->cast({.thisAbility = Ability::DarkPrismUpg}, enemy(cast % 2));
        for (const Ref<Player> unit : {enemy(0), enemy(1)}) {
            for (const StatusEffect* effect : {poison, slumber})
                ASSERT_LE(stacks(unit, effect), kMost) << "after cast " << cast;
        }
    }
    for (const Ref<Player> unit : {enemy(0), enemy(1)}) {
        EXPECT_EQ(stacks(unit, poison), kMost);
        EXPECT_EQ(stacks(unit, slumber), kMost);
        EXPECT_EQ(unit->statusHolders().front()->amtTxt->text, "999");
        // The hit wakes the unit and hides its marker. If one of the casts below added another
        // stack of sleep, the marker would come back.
        strike(unit, 1);
        EXPECT_FALSE(unit->sleepingFx->isShown());
    }

    // A stack refused does nothing: no marker, no holder, no wait.
    const double before = gameTime().now;
    cast({.thisAbility = Ability::DarkPrismUpg}, enemy(0));
    cast({.thisAbility = Ability::DblDebuffUpg}, enemy(1));
    // Measured in game time: thousands of refused stacks must not each take their pause.
    EXPECT_LT(gameTime().now - before, 1);
    for (const Ref<Player> unit : {enemy(0), enemy(1)}) {
        EXPECT_EQ(unit->statusHolders().size(), 2u * kMost);
        EXPECT_FALSE(unit->sleepingFx->isShown());
    }
}

TEST_F(Hits, OnlyAHitOnTheHeroLocksOrConfusesACard) {
    beginAgainstDummies(1);
    const Ref<Item> card = Fight::put(spell(1), 0);
    // The enemy comes first, while both timers are still 0; after the hero's turn they would be
    // set already.
    for (const Ref<Player> target : {enemy(), hero()}) {
        cast({.thisAbility = Ability::AbilityLock}, target);
        cast({.thisAbility = Ability::ConfusePlayer}, target);
        EXPECT_EQ(card->lockedTimer, target == hero() ? 3 : 0);
        EXPECT_EQ(card->confusedTimer, target == hero() ? 2 : 0);
    }
}

TEST_F(Hits, AlliesCalledByACardStrikeAndTheSweepGoesOn) {
    begin({.enemies = {makeEnemy(kDummyHp)}, .beforeFight = [] { recruit({spell(7)}); }});
    enemy()->evasionChance = -1;
    SkillTraits call = blow(1);
    // The upgrade value of 1 makes the ally strike twice.
    call.abilities = {keep(AbilityOnCastDefinition{.thisAbility = Ability::RandAllyAtk, .upgradeValue = 1})};
    Fight::put(spell(100), 1);
    play(call);
    // 1 from the calling card, 2 * 7 from the ally and 100 from the card in the next slot, which
    // shows that the sweep went on.
    EXPECT_EQ(lostBy(enemy()), 115);
}

TEST_F(Hits, AUnitSkipsSkillsItCannotPayForOrDoesNotNeed) {
    SkillTraits costly = blow(1);
    costly.manaCost = 1;
    // One skill costs mana the enemy can't pay, the other heals a unit that has lost nothing. Each
    // is paired with a plain spell, so there is always something else to choose.
    for (SkillTile* unfit : {makeSkill(costly), makeSkill({.baseHealingAmt = 5, .castOnSelf = true})}) {
        begin({.enemies = {makeEnemy(kDummyHp, {unfit, spell(1)})}});
        const Ref<ExecutableSkillTile> unused = enemy()->enemySkills[0]->execSkill;
        // No instance in 40 choices means that the skill wasn't picked once.
        forManyTurns([&] { EXPECT_EQ(unused->instances, 0); });
    }
}

TEST_F(Hits, TunnelVisionAimsAtAlliesAndAlliesLeaveSleepersAlone) {
    Ref<Player> ally;
    begin({.enemies = {makeEnemy(kDummyHp, {spell(1)})}, .beforeFight = [&] { ally = recruit({spell(1)}); }});
    give(enemy(), {.status = statusType::tunnelVision});
    // The hero would be a valid target too, so the same pick 40 times over is no accident.
    forManyTurns([&] { EXPECT_EQ(enemy()->target, ally->object()); });

    // The only enemy now sleeps, which leaves the ally nothing to attack and keeps the enemy from
    // acting.
    give(enemy(), {.innateStatus = innateStatusType::sleeping});
    ally->enemyAttack();
    enemy()->enemyAttack();
    // Time enough for a blow started by mistake to land and show up in the sum.
    game().wait(2);
    EXPECT_EQ(lostBy(enemy()) + lostBy(ally) + lostBy(hero()), 0);
}

} // namespace
} // namespace vell::test
