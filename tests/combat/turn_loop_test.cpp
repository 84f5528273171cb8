/*
 * Plays whole rounds and checks that the turn loop regenerates, counts and ends as it should,
 * wherever in the round the deciding death falls. The tests lay a card into the grid, call
 * `playTurn` and look at the outcome. The parameterised suite at the end fights the game's own
 * enemy groups through, at several frame rates and speeds.
 */
#include "combat/arena.h"

#include "services/keys.h"
#include "tiles/deck.h"

namespace vell::test {
namespace {

using TurnLoop = Arena;

TEST_F(TurnLoop, TheHeroRegeneratesTwiceARoundOnlyWithCompany) {
    for (const int allies : {0, 1}) {
        begin({.enemies = {makeEnemy(kDummyHp)}, .beforeFight = [allies] {
                   if (allies > 0) recruit();
               }});
        Fight::put(spell(1), 0);
        hero()->baseManaRegen = 3;
        hero()->playersMana = 0;
        fight().playTurn();
        // Mana starts at 0, so it shows the regeneration alone: one helping of 3 without an ally,
        // two with one.
        EXPECT_EQ(hero()->playersMana, 3 * (1 + allies));
        EXPECT_EQ(RunData::turnMngr->turnCount, 1);
    }
}

TEST_F(TurnLoop, AFightIsWonOnceWhereverTheLastEnemyFalls) {
    const StatusEffect byBuffExpiry{.innateStatus = innateStatusType::deathAfterRounds};
    const StatusEffect byDamageOverTime{.isDebuff = true, .dmgPerTurn = 10};
    // The empty status leaves the kill to the card's 10 damage. In the other rows the card takes 1
    // of 10, and the enemy falls to the expiring status or to the damage over time.
    for (const auto& [damage, doom] :
         {std::pair{10, StatusEffect{}}, {1, byBuffExpiry}, {1, byDamageOverTime}}) {
        Unit* victim = makeEnemy(10);
        victim->expValue = 7;
        begin({.enemies = {victim}});
        Fight::put(spell(damage), 0);
        give(enemy(), doom, 1);
        fight().playTurn();
        EXPECT_TRUE(Fight::isOver());
        // Waiting past the end gives a second win time to show, as 14 experience or index 2.
        game().wait(6);
        EXPECT_EQ(RunData::playerInv->totalExpGained, 7);
        EXPECT_EQ(RunData::tierIndex, 1);
    }
}

TEST_F(TurnLoop, TheHerosDeathStopsTheEnemiesAndEndsTheRun) {
    begin({.enemies = {makeEnemy(kDummyHp, {spell(3000)}), makeEnemy(kDummyHp, {spell(3000)})}});
    const Ref<Player> fallen = hero();
    // Set again after each frame, so that no recalculation lets the hero dodge.
    game().afterFrame = [fallen] { fallen->evasionChance = -1; };
    Fight::put(spell(1), 0);
    fight().playTurn();
    EXPECT_EQ(lostBy(fallen), 1000);

    game().waitForScene("EndOfRunScene");
    EXPECT_FALSE(RunData::turnMngr);
    EXPECT_TRUE(fallen->forRefOnly);
}

TEST_F(TurnLoop, AFightDecidedAfterTheBannerStillComesToItsEnd) {
    for (const bool heroFalls : {false, true}) {
        begin({.attributes = 1, .enemies = {makeEnemy(10), makeEnemy(10)}});
        Fight::put(spell(1), 0);
        if (heroFalls) {
            hero()->playersHp = 1;
            // The second enemy dies of its damage over time and explodes, which takes the hero's
            // last hit point while the first enemy still stands.
            give(enemy(1), {.innateStatus = innateStatusType::explodeOnDeath});
            give(enemy(1), {.isDebuff = true, .dmgPerTurn = 10});
            hero()->setTarget(enemy(0)->object());
        } else {
            give(hero(), {.status = statusType::immolation,
                          .dmgEnemiesPerTurn = true,
                          .attributeMultiplierForDmg = 10});
        }
        fight().playTurn();
        ASSERT_EQ(hero()->isAlive, !heroFalls);
        ASSERT_EQ(enemies().checkEnemiesAlive(), heroFalls);
        fight().playToTheEnd(1);
    }
}

TEST_F(TurnLoop, AStatusGrantsItsExtraPlacementOnlyWhileItLasts) {
    beginAgainstDummies(1);
    Fight::put(spell(1), 0);
    give(hero(), {.status = statusType::extraTileDraw}, 1);
    for (const int placements : {2, 1}) {
        fight().playTurn();
        EXPECT_EQ(RunData::deck->maxChoices, placements);
    }
}

struct Pace {
    float framesPerSecond;
    float gameSpeed;
};

class EveryGroup : public Arena, public testing::WithParamInterface<std::tuple<int, Pace>> {};

/// With the game's own units, and a hero who outlasts a few rounds of each.
TEST_P(EveryGroup, IsFoughtToTheEnd) {
    const int tier = std::get<int>(GetParam());
    const Pace pace = std::get<Pace>(GetParam());
    const bool isBoss = tier == 3 || tier == 6;
    for (int group = 0; group < (isBoss ? 1 : kGroupsPerTier); ++group) {
        SCOPED_TRACE(group);
        // The seed depends on tier and group alone, so runs at different paces begin from the same
        // one.
        relaunch({.framesPerSecond = pace.framesPerSecond, .seed = 10 * tier + group});
        preferences().setFloat(pref::kGameSpeed, pace.gameSpeed);
        std::vector<SkillTile*> deck = loadPlayerSkills();
        // Cards that do not damage a chosen enemy are left out, so that each card in the deck can
        // move the fight towards its end.
        std::erase_if(deck,
                      [](const SkillTile* skill) { return !skill->castOnEnemy || skill->baseAtkDmg == 0; });
        startFight(game(), {.attributes = 15 * tier, .deck = deck, .tier = tier, .group = group});
        // Without this, a group that failed to appear would pass the check below as a won fight.
        ASSERT_TRUE(enemies().checkEnemiesAlive());

        fight().playToTheEnd();
        EXPECT_TRUE(!enemies().checkEnemiesAlive() || !hero()->isAlive);
    }
}

// Seven tiers by four paces give 28 runs. GoogleTest takes only letters, digits and underscores in
// these names, so a pace such as 1.5 would break them with its dot.
INSTANTIATE_TEST_SUITE_P(Tiers, EveryGroup,
                         testing::Combine(testing::Range(1, 8), testing::Values(Pace{20, 1}, Pace{20, 2},
                                                                                Pace{144, 1}, Pace{144, 2})),
                         [](const auto& row) {
                             const Pace pace = std::get<Pace>(row.param);
                             return fmt::format("Tier{}At{}FpsAndSpeed{}", std::get<int>(row.param),
                                                pace.framesPerSecond, pace.gameSpeed);
                         });

} // namespace
} // namespace vell::test
