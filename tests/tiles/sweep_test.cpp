/*
 * Checks the order, the duration and above all the end of a sweep through the grid. Most tests lay
 * cards, run one sweep, and then read the hits, the elapsed time or the queue's counters. Several
 * build loops of cards that keep triggering plays, and wait for the next turn afterwards to show
 * that the fight goes on. The others cover what may cut a sweep short or keep it from starting,
 * such as a lost hit, a dead enemy or an empty grid.
 */
#include "combat/ability_on_cast.h"
#include "combat/hit_stop.h"
#include "combat/turn_mngr.h"
#include "run/gear_data.h"
#include "run/gear_generator.h"
#include "tiles/deck.h"
#include "tiles/table_test.h"

namespace vell::test {
namespace {

using ::testing::ElementsAre;
using Sweep = TableTest;

/// Game seconds of a sweep that a player would sit through at 1x.
constexpr double kLongestWait = 70;

// Hits are told apart by comparing health once a frame, so two hits landing in one frame would be
// recorded as their sum. The test therefore also requires that hits stay in separate frames, even
// at 4 frames a second and the higher speed.
TEST_F(Sweep, PlaysTheSameCardsAtAnyFrameRateAndSpeed) {
    for (const float framesPerSecond : {4.0f, 20.0f, 144.0f}) {
        for (const float speed : {1.0f, 2.0f}) {
            SCOPED_TRACE(fmt::format("{} frames a second at speed {}", framesPerSecond, speed));
            begin({}, {.framesPerSecond = framesPerSecond});
            RunData::hitStop->gameSpeed = speed;
            // The queue's pace grows with the cube of the speed, so speed 2 makes it 8 times as
            // fast.
            RunData::queue->speedMod *= speed * speed * speed;
            SkillTile* echo = modifier({.next = true, .repeatTile = true});
            SkillTile* column = modifier({.repeatCol = true});
            lay({attack(1), echo, attack(2), nullptr, nullptr, attack(3), column, attack(4), nullptr});
            // A card in the backpack must not be swept; a hit of 99 would betray it.
            Fight::put(attack(99), kBackpack);

            // The column modifier in cell 6 repeats cell 0, which is why a 1 comes between the 3
            // and the 4.
            EXPECT_THAT(sweep(), ElementsAre(1, 2, 2, 3, 1, 4));
        }
    }
}

TEST_F(Sweep, TakesTheSameTimeForEachCardOfARow) {
    begin();
    RunData::queue->speedMod = 1;
    lay({attack(1), attack(1), attack(1), nullptr, nullptr, attack(1)});
    // Locked cards make no hits, so only the pace of the sweep itself is measured. Four cards take
    // 4 seconds, one each, and the two empty cells before the last card add nothing beyond the
    // tolerance.
    for (const int cell : {0, 1, 2, 5}) cardAt(cell)->lockedTimer = 3;

    const double before = gameTime().now;
    EXPECT_THAT(sweep(), ElementsAre());
    EXPECT_NEAR(gameTime().now - before, 4, 0.2);
}

TEST_F(Sweep, NeverStalls) {
    AbilityOnCastDefinition lock{.thisAbility = Ability::AbilityLock};
    const std::vector<std::pair<const char*, SkillTile*>> cases{
        {"a card that makes no hit", makeSkill({})},
        {"a card without attacks", attack(5, {.numAttackTimes = 0})},
        {"an ability that releases nothing", attack(0, {.abilities = {&lock}})},
        {"a card that repeats itself for free", makeSkill({.everything = true})},
    };
    for (const auto& [name, skill] : cases) {
        SCOPED_TRACE(name);
        begin({}, {.framesPerSecond = 10});
        // The 7 that follows proves that the sweep got past the first card. It cannot be duped,
        // because the last case repeats everything and would otherwise add a second 7.
        lay({skill, attack(7, {.cannotBeDuped = true})});
        EXPECT_THAT(sweep(), ElementsAre(7));
    }
}

TEST_F(Sweep, EndsWhenAWeaponMultipliesTheAttacksOfAPlay) {
    StatusEffect echo{.statusName = "Echo", .status = statusType::chanceTwicePlayCard, .pctStatus = 100};
    SkillTile* spark = attack(1);
    spark->pctChanceToCast = 100;
    begin({}, {.framesPerSecond = 10});
    Fight::hero()->addStatusEffect(&echo, 5, 0, 0);
    const Ref<GearData> hand = RunData::gearGen->slots().at(0);
    // The slot must hold the gear first, as the next line reaches the gear through the slot.
    hand->hold(RunData::gearGen->gearTemplate->instantiate()->get<Gear>());
    hand->GearInSlot->equipmentTiles = {spark};
    // The cuts play again and again. Each of their hits casts a spark, and each spark, a card played, gives
    // their next play one more attack.
    lay({attack(1, {.physical = true, .instancesWithTilesPlayed = true})});

    const double before = gameTime().realNow;
    fight().sweep();
    EXPECT_LT(gameTime().realNow - before, kLongestWait);
    // Each attack deals 1 damage, so the health lost must equal the number of attacks, and both
    // must stop exactly at the queue's limit.
    EXPECT_EQ(RunData::queue->attacksThisQueue, Queue::kMostAttacksInSweep);
    EXPECT_EQ(kEndlessHealth - Fight::enemy()->playersHp, Queue::kMostAttacksInSweep);

    fight().waitForTurn();
    EXPECT_TRUE(Fight::isPlayersTurn());
}

TEST_F(Sweep, EndsInTimeWhenEveryCardKeepsPlayingAgain) {
    // Game seconds: longer than the busiest sweeps of ordinary play.
    constexpr double kLongWait = 125;
    StatusEffect echo{.statusName = "Echo", .status = statusType::chanceTwicePlayCard, .pctStatus = 100};
    begin({}, {.framesPerSecond = 10});
    Fight::hero()->addStatusEffect(&echo, 5, 0, 0);
    // Every card plays again until it has played its most, each play attacking once: one play at a time,
    // the sweep's attacks would take some seven minutes.
    lay(std::vector<SkillTile*>(9, attack(1)));

    const double before = gameTime().now;
    fight().sweep();
    EXPECT_LT(gameTime().now - before, kLongWait);
    // Staying below the queue's limit shows that the sweep ended because the cards had used up
    // their plays, not because it was cut off.
    EXPECT_LT(RunData::queue->attacksThisQueue, Queue::kMostAttacksInSweep);

    fight().waitForTurn();
    EXPECT_TRUE(Fight::isPlayersTurn());
}

TEST_F(Sweep, GoesOnWhenAHitIsLostOnItsWay) {
    begin();
    lay({attack(1, {.projectile = true}), attack(2)});
    // The attack is started without waiting for its end, so that the test can step in while the
    // hit is in flight.
    fight().attack();
    game().waitUntil("the hit flies", [] { return Game::isShown("Hit"); });
    Object::find("Hit")->destroy();
    fight().waitForTurn();
    // The destroyed hit would have dealt 1, so only the 2 of the second card is missing.
    EXPECT_EQ(Fight::enemy()->playersHp, kEndlessHealth - 2);
}

TEST_F(Sweep, EndsWithTheLastEnemy) {
    begin({.enemies = {makeEnemy(5)}});
    lay({attack(5), attack(5)});
    fight().sweep();
    // The first card takes all 5 health, and the second must not be played.
    EXPECT_EQ(RunData::queue->totTilesThisQueue, 1);
}

TEST_F(Sweep, LetsAHeroWithoutCardsPassTheFirstTurn) {
    begin();
    ASSERT_TRUE(Fight::hand().empty());
    game().click("Attack");
    // Turns are counted from 0, so 1 is the second turn.
    game().waitUntil("the second turn", [] { return RunData::turnMngr->turnCount == 1; });
}

TEST_F(Sweep, CrossesARowThatWasAdded) {
    // The row count has to be changed in this hook, because begin writes 3 rows into the settings
    // before it starts the fight.
    begin({.beforeFight = [] { resources().load<GridSettings>("Tuning/grid")->_numRows = 2; }});
    RunData::fill->addRow();
    Fight::put(attack(1), 1);
    Fight::put(attack(2), 7);
    // Cells 1 and 7 lie in the first and the third row; the empty row between them is not counted.
    EXPECT_EQ(RunData::queue->countRowsOccupied(), 2);
    EXPECT_THAT(sweep(), ElementsAre(1, 2));
}

TEST_F(Sweep, RefusesAnEmptyFirstTurnAndWarnsOnceOfAnUnusedPlacement) {
    begin({.deck = {attack(1), attack(1)}, .artifacts = {artifactType::choose2AtStart}});
    const Player& hero = *Fight::hero();
    // The price is 5% of the full health, rounded up: of 90 it would be 4.5 and so 5.
    EXPECT_EQ(hero.playerHpMax - hero.playersHp, std::ceil(0.05f * static_cast<float>(hero.playerHpMax)))
        << "the second placement's price";
    // With cards in hand and none placed, a second click must be refused as well. Once one of the
    // two placements is used, the first click only warns and the second starts the sweep.
    game().click("Attack");
    game().click("Attack");
    EXPECT_FALSE(RunData::queue->canRun);

    fight().drag(Fight::hand()[0], 0);
    game().click("Attack");
    EXPECT_FALSE(RunData::queue->canRun);
    game().click("Attack");
    EXPECT_TRUE(RunData::queue->canRun);

    EXPECT_FALSE(Game::canReach(Fight::hand()[0])) << "the unused placement lapses";
    fight().waitForTurn();
    EXPECT_EQ(RunData::deck->maxChoices, 1);
}

} // namespace
} // namespace vell::test
