/*
 * Plays short fights through the Arena fixture and checks who stands on either side, from the
 * choice of an enemy group to what a party carries into its next fight. The first tests question
 * the run's rules directly, while the rest begin a fight, act on units with helpers such as
 * `strike` and `give`, and read the unit lists of the two managers. Progress is kept in the static
 * RunData, so a test sets the tier, index or order before it asks.
 */
#include "combat/arena.h"

#include "combat/players_bars.h"
#include "engine/scene/scenes.h"
#include "services/scene_names.h"

#include <set>

namespace vell::test {
namespace {

using Sides = Arena;

TEST_F(Sides, GroupsFollowTheTiersOrderAndStartAgainAtItsEnd) {
    game();
    // The order holds group numbers, so index 0 leads to group 2. Index 5 runs past the four
    // entries and wraps to position 1, which names group 0.
    RunData::tier7EnemiesOrder = {2, 0, 3, 1};
    using enum enemyType;
    EXPECT_THAT(enemyGroupOf(7, 0).members, testing::ElementsAre(DemonSamurai, DemonStone));
    EXPECT_THAT(enemyGroupOf(7, 5).members, testing::ElementsAre(Beholder));
    EXPECT_TRUE(enemyGroupOf(8, 0).members.empty());
}

TEST_F(Sides, AWonFightMovesTheRunOn) {
    struct Case {
        int tier, index, nextTier, nextIndex;
    };
    game();
    // Tier 1 moves on after index 3, tier 3 already after index 0, and tiers 2 and 5 start over in
    // place. Tier 7 keeps counting, so its index can pass the end of its order.
    for (const Case step : {Case{1, 2, 1, 3},
                            {1, 3, 2, 0},
                            {2, 3, 2, 0},
                            {3, 0, 4, 0},
                            {3, 3, 4, 0},
                            {4, 3, 5, 0},
                            {5, 3, 5, 0},
                            {6, 2, 7, 0},
                            {7, 3, 7, 4}}) {
        RunData::currentTier = step.tier;
        RunData::tierIndex = step.index;
        TurnMngr::incrementEnemyIndex();
        EXPECT_EQ(std::pair(RunData::currentTier, RunData::tierIndex),
                  std::pair(step.nextTier, step.nextIndex));
    }
}

TEST_F(Sides, ASummonNeedsRoomAndTakesTheSlotAndPlaceOfTheDead) {
    beginAgainstDummies(4);
    const Prefab* imp = templateOf(makeEnemy(5));
    enemies().spawnAtNextAvailableLocation(imp, nullptr);
    EXPECT_EQ(enemies().listOfEnemies.size(), 4u);

    const Vec3 place = enemy(1)->position();
    // With four standing, the first summon found no room and was dropped. A death frees slot 1,
    // and the next summon takes over that index and position.
    strike(enemy(1), kDummyHp);
    enemies().spawnAtNextAvailableLocation(imp, nullptr);
    EXPECT_TRUE(enemy(1)->isSummon);
    EXPECT_EQ(enemy(1)->position(), place);
    EXPECT_EQ(enemies().spawnedPrefabs.size(), 4u);
}

TEST_F(Sides, ThePartysSummonsShareItsWisdomUnlessAnArtifactForbidsThem) {
    begin({.attributes = 2});
    // Each point of the hero's wisdom is worth 15 hit points to a summon: 5 + 2 * 15 = 35.
    friends().spawnAtNextAvailableLocation(templateOf(makeEnemy(5)), nullptr);
    EXPECT_EQ(friends().listOfFriendly.at(1)->playersHp, 35);

    beginAgainstDummies(1, {artifactType::plus5Attribs});
    friends().spawnAtNextAvailableLocation(templateOf(makeEnemy(5)), nullptr);
    EXPECT_EQ(friends().listOfFriendly.size(), 1u);
}

TEST_F(Sides, IllusionsMakeAllEnemiesAlikeAndLoseThePlayerItsTarget) {
    beginAgainstDummies(2);
    // The blow leaves this enemy 700 hit points. The illusion and the untouched dummy must come
    // down to the same figure, or the real one could be told from its bar.
    strike(enemy(), 300);
    give(enemy(), {.isDebuff = true});
    hero()->setTarget(enemy()->object());
    enemies().spawnIllusionAtNextAvailLoc(templateOf(makeEnemy(kDummyHp)), enemy(), nullptr);

    std::set<float> places;
    for (const Ref<Player> unit : enemies().getAliveEnemies()) {
        EXPECT_EQ(unit->playersHp, 700);
        EXPECT_TRUE(unit->statusHolders().empty());
        EXPECT_NEAR(unit->barMaker->getHpBar()->position().x, unit->position().x, 1e-3);
        places.insert(unit->position().x);
    }
    EXPECT_EQ(places.size(), 3u);
    EXPECT_FALSE(hero()->target);
}

TEST_F(Sides, TheOpeningPoisonSparesSleepers) {
    Unit* sleeper = makeEnemy(10);
    sleeper->innateAbilities = {makeStatus({.duration = 3, .innateStatus = innateStatusType::sleeping})};
    begin({.artifacts = {artifactType::poisonAtStart}, .enemies = {makeEnemy(10), sleeper}});
    EXPECT_EQ(enemy(0)->GetTotalStatusEffects(true), 2);
    EXPECT_EQ(enemy(1)->GetTotalStatusEffects(true), 0);
}

TEST_F(Sides, SurvivorsTakeTheirWoundsButNoStatusesIntoTheNextFight) {
    Ref<Player> fallen, survivor;
    begin({.enemies = {makeEnemy(10)}, .beforeFight = [&] {
               fallen = recruit();
               survivor = recruit();
           }});
    friends().spawnAtNextAvailableLocation(templateOf(makeEnemy(5)), nullptr);
    const Ref<Player> summon = friends().listOfFriendly.at(3);
    strike(fallen, 100);
    strike(survivor, 30);
    give(survivor, {.isDebuff = true});
    survivor->playersMana = 0;

    // The units have to move to the inventory before the scene is unloaded, since what stays
    // behind goes with it, as the summon does.
    friends().movePlayerUnitsToInventory();
    scenes().unload(scene::kFight);
    game().load(scene::kFight);
    EXPECT_FALSE(summon);
    EXPECT_THAT(RunData::playerInv->deadPlayerUnits, testing::ElementsAre(fallen->object()));
    EXPECT_THAT(friends().listOfFriendly, testing::ElementsAre(hero(), survivor));
    EXPECT_EQ(lostBy(survivor), 30);
    EXPECT_EQ(survivor->playersMana, 30);
    EXPECT_TRUE(survivor->statusHolders().empty());
}

} // namespace
} // namespace vell::test
