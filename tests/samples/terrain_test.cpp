/*
 * Runs samples that lay a grid on a terrain or a map, and checks positions, borders and zoom after
 * input or waiting. Heights, distances and grid centres are read anew after a change, as the
 * objects keep moving. What takes an uncertain time is awaited with waitUntil.
 */
#include "samples/grid_sample_test.h"

#include "engine/terrain/terrain.h"

namespace samples {
namespace {

using TerrainSamples = GridSampleTest;

TEST_F(TerrainSamples, TwelveBallsLandAndRollToTheHighlightWhileTheBordersFadeIn) {
    open("rolling-balls");
    const Terrain& terrain = *grid->terrainObject()->get<Terrain>();
    visitor.wait(2.5f);
    EXPECT_EQ(grid->cellBorderAlpha(), 0);
    const Ref<Object> balls = Object::find("BallParent");
    visitor.waitUntil("all balls are out", [&] { return balls->childCount() == 12; }, 90);
    // Ten more seconds show that no thirteenth ball follows.
    visitor.wait(10);
    EXPECT_LE(balls->childCount(), 12);
    EXPECT_NEAR(grid->cellBorderAlpha(), 0.375f, 0.01f);
    const Ref<Object> ball = balls->child(0);
    // Allows the ball to be 2 to 8 units above the ground beneath it.
    EXPECT_NEAR(ball->position().y, terrain.sampleHeight(ball->position()) + 5, 3);
    EXPECT_FALSE(cellsShowing(colors::kYellow).empty());

    const auto distanceToHighlight = [&] {
        return glm::distance(ball->position(), grid->CellGetPosition(grid->cellHighlightedIndex()));
    };
    visitor.moveTo(onCell(2, 4));
    // distanceToHighlight looks up this cell on each call, so there must be one before the first.
    ASSERT_GE(grid->cellHighlightedIndex(), 0);
    const float before = distanceToHighlight();
    visitor.waitUntil("the ball has come nearer", [&] { return distanceToHighlight() < before - 20; }, 10);
}

TEST_F(TerrainSamples, TheGridWalksRowByRowAndLiesOnARandomizedTerrain) {
    open("moving-grid");
    EXPECT_EQ(grid->gridCenter(), Vec2(-0.35f, -0.45f));
    visitor.waitUntil("the next row", [&] { return grid->gridCenter().y > -0.4f; }, 5);
    // In a new row x goes back to -0.45 while y rises by 0.1, from -0.45 to -0.35.
    EXPECT_EQ(grid->gridCenter(), Vec2(-0.45f, -0.35f));

    const Terrain& terrain = *grid->terrainObject()->get<Terrain>();
    const Vec3 before = grid->CellGetPosition(55);
    visitor.click("Randomize Terrain");
    // Asked again, because the cell's height follows the new terrain.
    const Vec3 after = grid->CellGetPosition(55);
    EXPECT_NE(after.y, before.y);
    EXPECT_NEAR(after.y, terrain.sampleHeight(after), 1);
}

TEST_F(TerrainSamples, OffTheGridThereAreNoNeighboursUntilItIsBroughtToTheBall) {
    open("following-grid");
    const Ref<Object> ball = Object::find("Character");
    visitor.hold(Key::D);
    visitor.waitUntil("the ball is far off", [&] { return ball->position().x > 125; });
    visitor.hold(Key::D, false);
    visitor.tap(Key::N);
    EXPECT_TRUE(paintedCells().empty());

    visitor.tap(Key::G);
    visitor.tap(Key::N);
    EXPECT_EQ(cellsShowing(colors::kRed).size(), 4u);
    visitor.hold(Key::C);
    const Vec3 centre = grid->CellGetPosition(grid->CellGetAtPosition(ball->position(), true));
    // Multiplying by 1, 0, 1 drops the height, so only the distance on the ground counts.
    EXPECT_LT(glm::length((ball->position() - centre) * Vec3{1, 0, 1}), 0.01f);
}

TEST_F(TerrainSamples, ZoomingShrinksTheGridWithinLimitsAndPanningLeavesTheMap) {
    open("zoom-levels");
    const Ref<Object> camera = Camera::main()->object();
    const float initialScale = grid->object()->localScale().x;
    visitor.scroll(1);
    EXPECT_EQ(camera->position().z, -500);
    visitor.scroll(-5);
    EXPECT_EQ(camera->position().z, -300);
    // Five notches bring z from -500 to -300 and leave the scale at half its initial value.
    EXPECT_EQ(grid->object()->localScale().x, initialScale / 2);

    visitor.drag({100, 360}, {1200, 360});
    EXPECT_LT(camera->position().x, -400);
    // Column 0 has passed the edge of the map and has no colour; column 79 in the same row is
    // still over it.
    EXPECT_EQ(grid->CellGetColor(grid->CellGetIndex(22, 0)), colors::kClear);
    EXPECT_EQ(grid->CellGetColor(grid->CellGetIndex(22, 79)).a, 1);
    visitor.scroll(-100);
    EXPECT_EQ(camera->position().z, -1);
}

} // namespace
} // namespace samples
