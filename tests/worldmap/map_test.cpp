/*
 * Builds world maps from a chosen mask and seed, checks what the generator laid out, then plays on
 * them with mouse and touch. Run data is the way in: world, masks, seed and saved position are
 * written first, and loading the scene turns them into a grid of tagged cells. Generator tests
 * read those tags and the figures placed on them. Movement tests flatten the land to open cells,
 * set a tag where they need one, and compare the hero's cell, gold, health or tier after a step.
 */
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "services/keys.h"
#include "support/map.h"
#include "support/run_test.h"
#include "worldmap/cell_tag.h"
#include "worldmap/grid_experiment.h"
#include "worldmap/map_camera.h"
#include "worldmap/map_shape.h"

#include <gmock/gmock.h>

namespace vell {
namespace {

using test::Map;
using testing::UnorderedElementsAre;

// Indexed by mask: masks 0 and 1 belong to world 0, masks 2 and 3 to world 1, and mask 4 to world
// 2.
constexpr std::array kWorldOfMask{0, 0, 1, 1, 2};

class MapTest : public test::RunTest {
protected:
    Map map() { return Map(game()); }
    static int cellAt(int row, int column) { return Map::grid().CellGetIndex(row, column); }

    // Fills the three mask entries alike, so the chosen shape comes up whichever world's entry is
    // read: mask 3 gives world 1 and masks {3, 3, 3}. The old scene must go first, or the new run
    // data would not be what the grid was built from. One step follows, not a wait until the map
    // is ready; standAt adds that.
    void openMap(int mask, int seed) {
        RunData::currentWorld = kWorldOfMask[mask];
        RunData::gridMasks = {mask, mask, mask};
        RunData::randomSeed = seed;
        scenes().unload("WorldMap");
        scenes().loadAdditive("WorldMap");
        game().step();
    }

    /// The hero on a cell of a map with nothing on it.
    void standAt(int row, int column) {
        // Tier and position have to be set before openMap, because the hero is placed from them as
        // the map loads. The tags can be cleared only afterwards, once the grid exists. Water
        // keeps its tag, so the outline of the land stays.
        RunData::currentTier = 1;
        GridClickDetector::setPlayersLastPos(row, column);
        openMap(0, 1);
        for (const auto& cell : Map::grid().cells) {
            if (cell->tag != cellTag::kWater) Map::grid().CellSetTag(cell->index, cellTag::kOpenLand);
        }
        map().waitUntilReady();
    }

    // Tags in grid order, so that two maps can be compared cell by cell.
    static std::vector<int> tags() {
        std::vector<int> all;
        for (const auto& cell : Map::grid().cells) all.push_back(cell->tag);
        return all;
    }

    // A fatal assertion in here ends this helper but not the test that called it. The two checks
    // for start and boss cells come first, since a map lacking either could otherwise pass the
    // loop.
    void expectNoDeadEnd(int mask, int seed) {
        openMap(mask, seed);
        ASSERT_FALSE(Map::startCells().empty());
        ASSERT_FALSE(Map::cellsTagged(cellTag::kBoss).empty());
        for (const auto& cell : Map::grid().cells) {
            // Water is never stood on, and the boss is where a world ends, so neither needs a way
            // onward.
            if (cell->tag == cellTag::kWater || cell->tag == cellTag::kBoss) continue;
            ASSERT_FALSE(Map::controller().legalSteps(cell->index).empty())
                << "mask " << mask << ", seed " << seed << ", row " << cell->row << ", column "
                << cell->column;
        }
    }
};

TEST_F(MapTest, TheLandIsExactlyAsDrawnAndHoldsEveryPlace) {
    const std::vector<MapShape*> shapes = resources().loadAll<MapShape>("Maps");
    // openMap looks up the world by mask, so a shape without an entry in that table would read
    // past its end.
    ASSERT_EQ(shapes.size(), kWorldOfMask.size());
    for (int mask = 0; mask < countOf(shapes); ++mask) {
        openMap(mask, 77);
        for (const auto& cell : Map::grid().cells) {
            EXPECT_EQ(cell->tag != cellTag::kWater, shapes[mask]->isLand(cell->row, cell->column))
                << mask << ' ' << cell->index;
            // From kArmory upwards no two neighbours may share a tag. The boss is exempt because
            // it fills the land of a whole column.
            if (cell->tag < cellTag::kArmory || cell->tag == cellTag::kBoss) continue;
            for (const Mosa::Cell* neighbour : cell->neighbours) EXPECT_NE(neighbour->tag, cell->tag);
        }
        EXPECT_EQ(Map::grid().CellGetTag(0), cellTag::kWater);
        // The counts are the same for each mask, 38 places in all, however much land the shape
        // has.
        for (const auto& [tag, count] : {std::pair{cellTag::kEnemy, 16},
                                         {cellTag::kHeal, 5},
                                         {cellTag::kEvent, 5},
                                         {cellTag::kArmory, 4},
                                         {cellTag::kRecruit, 4},
                                         {cellTag::kMagicShop, 4}}) {
            EXPECT_EQ(countOf(Map::cellsTagged(tag)), count) << "tag " << tag;
        }
    }
}

// The hero is sent by the tags alone, so every figure must stand where its tag says, and nowhere else.
TEST_F(MapTest, EveryFigureStandsOnACellTaggedForIt) {
    for (int mask = 0; mask < countOf(kWorldOfMask); ++mask) {
        for (const int seed : {5, 4321}) {
            SCOPED_TRACE(fmt::format("mask {}, seed {}", mask, seed));
            openMap(mask, seed);
            const GridExperiment& generator = *Map::grid().object()->get<GridExperiment>();
            // Maps the name of a prefab to the tag its cell must carry. Trees past kTreeKinds are
            // the ones that stand on water.
            std::map<std::string, int> tagOf{{generator.Armory->name(), cellTag::kArmory},
                                             {generator.EventShrine1->name(), cellTag::kEvent},
                                             {generator.RecruitHouse->name(), cellTag::kRecruit},
                                             {generator.MagicShop->name(), cellTag::kMagicShop},
                                             {generator.Heal->name(), cellTag::kHeal},
                                             {generator.Enemy->name(), cellTag::kEnemy},
                                             {generator.Boss->name(), cellTag::kBoss}};
            for (int kind = 0; kind < countOf(generator.Trees); ++kind) {
                tagOf.emplace(generator.Trees[kind]->name(),
                              kind < GridExperiment::kTreeKinds ? cellTag::kTree : cellTag::kWater);
            }

            std::map<int, int> figures;
            for (const Ref<Object> figure : generator.spawnParent->children()) {
                const int cell = Map::grid().CellGetIndex(figure->position(), true);
                const int row = Map::grid().CellGetRow(cell);
                const int column = Map::grid().CellGetColumn(cell);
                // Cuts at the last " r", so that Oak r5 - c6 gives Oak even if a prefab's own name
                // holds the same two characters earlier.
                const std::string prefab = figure->name.substr(0, figure->name.rfind(" r"));
                // Must come before the lookups below: operator[] would quietly add an unknown
                // prefab with tag 0.
                ASSERT_TRUE(tagOf.contains(prefab)) << figure->name;
                EXPECT_EQ(figure->name, fmt::format("{} r{} - c{}", prefab, row, column));
                EXPECT_EQ(Map::grid().CellGetTag(cell), tagOf[prefab]) << figure->name;
                // A new entry starts at 0, so the first figure on a cell makes 1 and a second one
                // makes 2 and fails.
                EXPECT_EQ(++figures[cell], 1) << figure->name;

                if (tagOf[prefab] == cellTag::kWater) {
                    // Rows 4 to 7 stay free of figures on water.
                    EXPECT_TRUE(row <= 3 || row >= 8) << figure->name;
                    EXPECT_GE(column, generator.firstCol) << figure->name;
                }
                // World 1, which is masks 2 and 3, keeps four columns without trees.
                if (tagOf[prefab] == cellTag::kTree && kWorldOfMask[mask] == 1) {
                    EXPECT_THAT(column, testing::Not(testing::AnyOf(4, 6, 13, 14))) << figure->name;
                }
            }
            // The other direction: the loop above shows that figures match their tags, this one
            // that no tagged cell lacks its figure.
            for (const auto& cell : Map::grid().cells) {
                if (cell->tag > cellTag::kOpenLand) {
                    EXPECT_TRUE(figures.contains(cell->index)) << cell->index;
                }
                // The boss holds every land cell of the last column and no cell elsewhere.
                const bool isLastLand = cell->column == generator.lastCol && cell->tag != cellTag::kWater;
                EXPECT_EQ(cell->tag == cellTag::kBoss, isLastLand) << cell->index;
            }
        }
    }
}

TEST_F(MapTest, TheShapesOfTheWorldsAreDrawnOnceALaunch) {
    // With no masks set, loading has to draw them, one for each world from that world's own
    // shapes.
    RunData::gridMasks.clear();
    game().load("WorldMap");
    ASSERT_EQ(RunData::gridMasks.size(), 3u);
    EXPECT_THAT(RunData::gridMasks[0], testing::AnyOf(0, 1));
    EXPECT_THAT(RunData::gridMasks[1], testing::AnyOf(2, 3));
    EXPECT_EQ(RunData::gridMasks[2], 4);

    const std::vector<int> drawn = RunData::gridMasks;
    // The seed is changed so that equal masks after the second load cannot be put down to the old
    // seed.
    RunData::randomSeed = 0;
    scenes().unload("WorldMap");
    game().load("WorldMap");
    EXPECT_EQ(RunData::gridMasks, drawn);
}

TEST_F(MapTest, UndoingTheMaskLeavesTheHiddenCellsAsWater) {
    openMap(0, 3);
    GridExperiment& generator = *Map::grid().object()->get<GridExperiment>();
    const std::array hidden{cellAt(5, 5), cellAt(0, 0)};
    for (const int cell : hidden) Map::grid().CellSetVisible(cell, false);
    // A neighbour of a hidden cell that stays visible, to show that the undo touches nothing but
    // hidden cells.
    const int kept = cellAt(5, 6);
    const int keptTag = Map::grid().CellGetTag(kept);

    generator.undoTileVisibility();
    for (const int cell : hidden) {
        EXPECT_TRUE(Map::grid().CellIsVisible(cell));
        EXPECT_EQ(Map::grid().CellGetTag(cell), cellTag::kWater);
        EXPECT_EQ(Map::grid().CellGetTexture(cell), generator.water);
        EXPECT_FALSE(Map::grid().CellHasBorderVisible(cell));
    }
    EXPECT_EQ(Map::grid().CellGetTag(kept), keptTag);
    EXPECT_NE(Map::grid().CellGetTexture(kept), generator.water);
}

TEST_F(MapTest, ARunKeepsItsSeedAndSoItsMap) {
    game().load("WorldMap");
    const std::vector<int> first = tags();
    const int seed = RunData::randomSeed;
    EXPECT_THAT(seed, testing::AllOf(testing::Ge(1), testing::Lt(10000)));

    // Some time passes first, so a map that depended on more than its seed and mask would show it.
    game().wait(0.5f);
    openMap(RunData::gridMasks[0], seed);
    EXPECT_EQ(tags(), first);
    // Picks a different seed within the same range: 1 becomes 2, 9998 becomes 9999, and 9999 wraps
    // to 1.
    openMap(RunData::gridMasks[0], seed % 9999 + 1);
    EXPECT_NE(tags(), first);
}

TEST_F(MapTest, NoCellIsADeadEnd) {
    // Seeds run 1, 334, 667 and so on to 9991, and the mask moves on with each: 1 / 333 is 0, 334
    // / 333 is 1, and 1666 / 333 is 5, which wraps to mask 0. That makes 31 maps.
    for (int seed = 1; seed < 10000; seed += 333) expectNoDeadEnd(seed / 333 % 5, seed);
}

// Takes minutes. Run it after changing a mask or the generator: --gtest_also_run_disabled_tests.
TEST_F(MapTest, DISABLED_NoCellIsADeadEndForAnySeed) {
    for (int mask = 0; mask < countOf(kWorldOfMask); ++mask) {
        // Stops at the first map that fails, since the helper's own assertions would let the loop
        // run on.
        for (int seed = 1; seed < 10000; ++seed) ASSERT_NO_FATAL_FAILURE(expectNoDeadEnd(mask, seed));
    }
}

TEST_F(MapTest, AWorldBeginsHealedOnACellOfTheFirstColumn) {
    inventory().hero()->playersHp = 1;
    RunData::listOfShopsVisited = {40};
    openMap(0, 1);
    EXPECT_EQ(inventory().hero()->playersHp, inventory().hero()->playerHpMax);
    EXPECT_TRUE(RunData::listOfShopsVisited.empty());

    // Column 2 is refused and the choice stays open; the click on column 1 then ends it. Setting
    // out does not save a position yet.
    map().setOutFrom(cellAt(5, 2));
    EXPECT_TRUE(Map::controller().chooseStartPos);
    map().clickCell(cellAt(5, 1));
    EXPECT_EQ(Map::controller().heroCell(), cellAt(5, 1));
    EXPECT_FALSE(GridClickDetector::hasSavedPos());
}

TEST_F(MapTest, TheHeroStepsOnlyToTheThreeCellsAhead) {
    standAt(5, 5);
    // Rows are staggered. From odd row 5 the two diagonal cells keep column 5, while from even row
    // 6 they lie in column 6.
    EXPECT_THAT(Map::controller().legalSteps(cellAt(5, 5)),
                UnorderedElementsAre(cellAt(6, 5), cellAt(5, 6), cellAt(4, 5)));
    EXPECT_THAT(Map::controller().legalSteps(cellAt(6, 5)),
                UnorderedElementsAre(cellAt(7, 6), cellAt(6, 6), cellAt(5, 6)));

    Map::grid().CellSetTag(cellAt(5, 6), cellTag::kTree);
    // In turn: a cell behind, one that does not touch the hero's, the cell ahead now blocked by a
    // tree, and one far away.
    for (const int refused : {cellAt(5, 4), cellAt(6, 6), cellAt(5, 6), cellAt(0, 0)}) map().stepTo(refused);
    EXPECT_EQ(Map::controller().heroCell(), cellAt(5, 5));
    map().stepTo(cellAt(6, 5));
    EXPECT_EQ(Map::controller().heroCell(), cellAt(6, 5));
    EXPECT_EQ(GridClickDetector::getPlayersSavedLastPos(), (std::array{6, 5}));
}

TEST_F(MapTest, ArtifactsOpenTreesPayForStepsAndAllowOneStepBack) {
    for (const auto type :
         {artifactType::travelFrstMtns, artifactType::prospectorShovel, artifactType::moveBackAfterCombat}) {
        giveArtifact(type);
    }
    standAt(5, 5);
    Map::grid().CellSetTag(cellAt(5, 6), cellTag::kTree);
    // Column 6 is the tree, the return to 5 is the one step back, and 4 would be a second step
    // back, which is refused.
    for (const int column : {6, 5, 4}) map().stepTo(cellAt(5, column));
    EXPECT_EQ(Map::controller().heroCell(), cellAt(5, 5));
    EXPECT_EQ(topBar().playerGold, TopBar::kStartingGold + 30) << "two steps, and the return to the map";
}

TEST_F(MapTest, TheTierRisesOnLeavingACellOfTheSecondHalf) {
    standAt(5, 8);
    RunData::tierIndex = 2;
    // What counts is the column left, not the one entered: stepping off column 8 keeps the tier,
    // stepping off column 9 raises it and resets the index.
    map().stepTo(cellAt(5, 9));
    EXPECT_EQ(RunData::currentTier, 1);
    map().stepTo(cellAt(5, 10));
    EXPECT_EQ(RunData::currentTier, 2);
    EXPECT_EQ(RunData::tierIndex, 0);
}

TEST_F(MapTest, AFingerHeldOnACellToReadItIsNoStep) {
    standAt(5, 5);
    game().useTouch();
    game().moveTo(Camera::main()->worldToScreen(Map::grid().CellGetPosition(cellAt(5, 6))));
    game().press();
    game().wait(1);
    game().release();
    // Leaves time for a walk to show, were the release taken for a click.
    game().wait(2);
    EXPECT_EQ(Map::controller().heroCell(), cellAt(5, 5));

    // An ordinary tap on the same cell still works, so the refusal came from the hold.
    map().stepTo(cellAt(5, 6));
    EXPECT_EQ(Map::controller().heroCell(), cellAt(5, 6));
}

TEST_F(MapTest, NeitherADragNorAClickSoonAfterAWindowIsAStep) {
    standAt(5, 5);
    const Ref<Camera> camera = Camera::main();
    const Vec2 ahead = camera->worldToScreen(Map::grid().CellGetPosition(cellAt(5, 6)));
    const float cameraX = camera->object()->position().x;
    // The drag starts on a cell the hero could step to, so nothing but the drag itself stops him.
    // Pulling left moves the camera right.
    game().dragBetween(ahead, ahead - Vec2{200, 0});
    EXPECT_GT(camera->object()->position().x, cameraX + 3);

    // The grid still holds the dragged cell as its last clicked one.
    game().clickAt({screenSize().x * 0.7f, screenSize().y - 10});
    // Closes once more than it opens; the count must stop at zero, as checked at the end.
    for (const bool open : {true, false, false}) Map::controller().setWindowOpen(open);
    // Clicks with no wait after the window has closed, which is the case to be refused.
    map().clickCell(cellAt(5, 6));
    game().wait(2);
    EXPECT_EQ(Map::controller().heroCell(), cellAt(5, 5));
    EXPECT_EQ(Map::controller().windowsOpen, 0);
}

TEST_F(MapTest, AFingerStepsAsTheMouseDoes) {
    standAt(5, 5);
    game().useTouch();
    for (const int cell : {cellAt(6, 5), cellAt(6, 6)}) {
        map().stepTo(cell);
        EXPECT_EQ(Map::controller().heroCell(), cell);
    }
}

TEST_F(MapTest, TheHelpAndTheLegendOpenOverTheMapAndGiveItBack) {
    standAt(5, 5);
    for (const auto& [opener, closer] : {std::pair{"MapHelp", "TutorialNext"}, {"Legend", "CloseLegend"}}) {
        game().click(opener);
        game().wait(0.5f);
        EXPECT_FALSE(Map::isReady());
        game().click(closer);
        map().waitUntilReady();
    }
    EXPECT_EQ(Map::controller().heroCell(), cellAt(5, 5));
}

TEST_F(MapTest, TheScreensEdgePushesTheCameraToItsLimit) {
    standAt(5, 5);
    game().moveTo({screenSize().x - 2, 300});
    game().wait(6);
    // Accepts anything from kReach to kReach + 1.
    EXPECT_NEAR(Camera::main()->object()->position().x, MapCamera::kReach + 0.5f, 0.5f);
}

TEST_F(MapTest, AHealSiteHealsATenthOnce) {
    standAt(5, 5);
    const Ref<Player> hero = inventory().hero();
    hero->playersHp = 1;
    Map::grid().CellSetTag(cellAt(5, 6), cellTag::kHeal);
    map().stepTo(cellAt(5, 6));
    // The second visit must add nothing. The tenth is rounded up: a maximum of 45 would heal 5,
    // taking the hero from 1 to 6.
    map().stepTo(cellAt(5, 6));
    EXPECT_EQ(hero->playersHp, 1 + ceilToInt(hero->playerHpMax * 0.1f));
}

TEST_F(MapTest, EnemiesAndBossesSwapTheMapForAFightUnlessDebugging) {
    // An empty scene under the name that a fight loads shows the swap without running any combat.
    scenes().define("CombatZoneTest", [] {});
    for (const int tag : {cellTag::kEnemy, cellTag::kBoss}) {
        // With debugging on, the step leaves the map in place; the same cell chosen again with it
        // off starts the fight.
        RunData::DEBUG_MODE = true;
        standAt(5, 5);
        RunData::listOfShopsVisited.clear();
        const int cell = cellAt(5, 6);
        Map::grid().CellSetTag(cell, tag);
        map().stepTo(cell);
        EXPECT_TRUE(Map::isReady());

        RunData::DEBUG_MODE = false;
        map().stepTo(cell);
        game().waitForScene("CombatZoneTest");
        EXPECT_FALSE(scenes().isLoaded("WorldMap"));
        // The boss sets the tier to 3, while an enemy leaves the 1 from standAt. Only the enemy's
        // cell is noted as visited.
        EXPECT_EQ(RunData::currentTier, tag == cellTag::kBoss ? 3 : 1);
        EXPECT_EQ(contains(RunData::listOfShopsVisited, cell), tag == cellTag::kEnemy);
        // Removed so that the next round has to load it again.
        scenes().unload("CombatZoneTest");
    }
}

} // namespace
} // namespace vell
