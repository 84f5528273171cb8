/*
 * Clicks goals in samples with obstacles and checks trails, sight, cones and a moving piece.
 * Trails and cones are recognised by colour through cellsShowing, sight by which cells a key
 * lights. Logged lines, counted by how they start, tell of clicks and arrivals.
 */
#include "samples/grid_sample_test.h"

namespace samples {
namespace {

using PathSamples = GridSampleTest;

TEST_F(PathSamples, TheSphereWalksOverOpenCellsToItsTargetAndStaysWhenThereIsNoWay) {
    open("walking-sphere");
    const Ref<Object> sphere = Object::find("Sphere");
    const auto underSphere = [&] { return grid->CellGetIndex(sphere->position(), true); };
    // Picks a blocked cell well inside the list; at throws if the sample has fewer than 701 of
    // them.
    const int blocked = cellsWhere([](const Cell& cell) { return !cell.canCross; }).at(700);
    const int target = cellsWhere([](const Cell& cell) { return cell.canCross; }).at(2500);
    visitor.clickAt({5, 715});
    EXPECT_EQ(timesLogged("No Cell"), 1);
    visitor.clickAt(onCell(blocked));
    EXPECT_EQ(timesLogged(fmt::format("Cell Clicked: {}, Total move cost: 0", blocked)), 1);

    visitor.clickAt(onCell(target));
    const std::vector<int> trail = cellsShowing(colors::kGreen);
    EXPECT_GT(trail.size(), 10u);
    for (const int cell : trail) EXPECT_TRUE(grid->CellGetCanCross(cell));
    visitor.waitUntil("the sphere has arrived", [&] { return underSphere() == target; });
}

TEST_F(PathSamples, TheWallIsWalkedRoundAndBlocksSight) {
    open("path-finding");
    const int below = grid->CellGetIndex(10, 24);
    const int above = grid->CellGetIndex(11, 24);
    visitor.clickAt(onCell(below));
    visitor.moveTo(onCell(above));
    // An assertion, because front on the next line needs at least one marker.
    ASSERT_FALSE(objectsNamed("Marker").empty());
    EXPECT_EQ(objectsNamed("Marker").front()->get<MeshRenderer>()->material->color(), colors::kRed);
    visitor.clickAt(onCell(above));
    visitor.step();
    EXPECT_TRUE(objectsNamed("Marker").empty());
    // The two cells adjoin in column 24, so a trail of more than eight cells must lead round the
    // wall.
    EXPECT_GT(cellsShowing(colors::kGreen).size(), 8u);

    const auto flashesAbove = [&](Key key) {
        // Lets the last flash fade and settles the pointer before counting, so that the growth
        // comes from the key alone.
        visitor.wait(1.1f);
        visitor.moveTo(onCell(10, 28));
        const std::size_t before = paintedCells().size();
        visitor.tap(key);
        EXPECT_GT(paintedCells().size(), before);
        return contains(paintedCells(), grid->CellGetIndex(11, 28));
    };
    EXPECT_TRUE(flashesAbove(Key::R));
    EXPECT_FALSE(flashesAbove(Key::L));

    visitor.tap(Key::A);
    visitor.step(5);
    EXPECT_TRUE(visitor.gui().shows("Press A again to stop"));
    EXPECT_FALSE(cellsShowing(colors::kGreen).empty());
}

TEST_F(PathSamples, AConeLeavesOutObstaclesAndOneCellClickedTwiceSpansNone) {
    open("cone");
    visitor.clickAt(onCell(0, 0));
    // Start and end coincide, so there is no direction to spread in.
    visitor.clickAt(onCell(0, 0));
    visitor.step();
    EXPECT_TRUE(cellsShowing(colors::kMagenta).empty());

    visitor.clickAt(onCell(15, 10));
    visitor.clickAt(onCell(15, 50));
    visitor.step();
    EXPECT_GT(cellsShowing(colors::kMagenta).size(), 100u);
    for (const int cell : cellsShowing(colors::kMagenta))
        EXPECT_TRUE(grid->CellGetCanCross(cell) && grid->CellGetGroup(cell) == 1 &&
                    grid->CellGetColumn(cell) >= 10);
}

TEST_F(PathSamples, ThePieceWaitsWhilePausedAndAnnouncesItsArrivalOnce) {
    open("board-token");
    const Ref<Object> piece = Object::find("Piece");
    visitor.clickAt(onCell(7, 7));
    visitor.clickAt(onCell(1, 2));
    visitor.tap(Key::Space);
    const Vec3 paused = piece->position();
    // The same three seconds are enough for the arrival below, so standing still is not mere
    // slowness.
    visitor.wait(3);
    EXPECT_EQ(piece->position(), paused);
    visitor.tap(Key::Space);
    visitor.wait(3);
    EXPECT_EQ(timesLogged("Piece moved to row = 1, column = 2"), 1);
    // The shorter start matches an arrival at any cell, so this rules out a second announcement.
    EXPECT_EQ(timesLogged("Piece moved"), 1);
}

} // namespace
} // namespace samples
