/*
 * Exercises the cell functions of the grid, mostly on a board of 8 x 8 boxes whose index is row *
 * 8 + column, so 9 is the second cell of the second row. The tests change cells through the grid
 * and read the result back by index, position, tag, group, territory or area. Much of it is about
 * the edges: indices that name no cell, cells that have been removed or merged, and lists that
 * already hold something.
 */
#include "engine/physics/collider.h"
#include "grid/grid_test.h"

#include <limits>

namespace Mosa::test {
namespace {

using CellData = GridTest;
using enum CELL_SIDE;
using enum CELL_DIRECTION;

TEST_F(CellData, RowsAndColumnsClampOrWrapOnce) {
    makeGrid(boxes());
    // With clamping, 9 becomes 7 in both directions, which gives 7 * 8 + 7 = 63. Without it,
    // column -1 wraps to 7, but -9 is still negative after one turn and gives -1.
    EXPECT_EQ(grid->CellGetIndex(9, 9), 63);
    EXPECT_EQ(grid->CellGetIndex(0, -1, false), 7);
    EXPECT_EQ(grid->CellGetIndex(0, -9, false), -1);
    // Column 8 of row 0 runs on into the first cell of row 1.
    EXPECT_EQ(grid->CellGetAtPosition(8, 0)->index, 8);
    constexpr int kLargest = std::numeric_limits<int>::max();
    // The largest int leaves 7 when divided by 8, hence row 7.
    EXPECT_EQ(grid->CellGetIndex(kLargest, 0, false), 7 * 8) << "wraps, no overflow";
    EXPECT_EQ(grid->CellGetAtPosition(0, kLargest), nullptr);
    EXPECT_EQ(grid->CellGetAtPosition(kLargest, std::numeric_limits<int>::min()), nullptr);
    EXPECT_EQ(makeGrid(bare(GRID_TOPOLOGY::Irregular)).CellGetIndex(1, 1), -1);
}

TEST_F(CellData, WhatNamesNoCellGetsNeutralAnswers) {
    // Cell 9 gets a tag and a colour before it is removed, so the checks show that neither
    // outlives it.
    makeGrid(boxes()).CellSetTag(9, 5);
    grid->CellSetColor(9, kRed);
    grid->CellRemove(9);
    EXPECT_EQ(grid->CellGetWithTag(5), nullptr);
    EXPECT_FALSE(surfaceOf(9));
    EXPECT_EQ(grid->CellGetNeighbour(10, Left), -1);
    // Four neighbours less the removed one.
    EXPECT_EQ(grid->CellGetNeighbours(10).size(), 3u);

    std::vector<int> list;
    // One index below the range, one of a removed cell inside it, and one just past the end.
    for (const int index : {-1, 9, 64}) {
        grid->CellSetTag(index, 1);
        grid->CellSetColor(index, kRed);
        grid->CellSetVisible(index, false);
        grid->CellSetCrossCost(index, 10, 2.0f);
        grid->CellClear(index);
        grid->CellRemove(index);
        EXPECT_EQ(grid->CellGetTag(index), 0);
        EXPECT_EQ(grid->CellGetRow(index), -1);
        EXPECT_EQ(grid->CellGetGroup(index), -1);
        EXPECT_EQ(grid->CellGetPosition(index), Vec3{});
        EXPECT_EQ(grid->CellGetColor(index), kClear);
        EXPECT_EQ(grid->CellGetNeighbour(index, Top), -1);
        EXPECT_EQ(grid->GetCellsWithinCone(index, 0, 90, list), -1);
        EXPECT_FALSE(grid->CellIsVisible(index) || grid->CellGetSceneObject(index) ||
                     grid->CellMerge(10, index) || grid->CellSetTerritory(index, 0) ||
                     grid->CellIsAdjacentToCell(index, 10));
    }
    // Both have to cope with the hole in the list of cells. The area covers the whole board, so 64
    // - 1 cells are found.
    grid->WarmCells();
    grid->Redraw();
    EXPECT_EQ(grid->CellGetInArea(Vec2{-1}, Vec2{1}, list), 63);
}

TEST_F(CellData, ATagFindsTheCellThatGotItLast) {
    makeGrid(boxes());
    // 0 stands for having no tag, so it finds nothing although the untagged cells answer 0.
    EXPECT_EQ(grid->CellGetWithTag(0), nullptr);
    grid->CellSetTag(1, 5);
    grid->CellSetTag(2, 5);
    EXPECT_EQ(grid->CellGetWithTag(5), grid->cellAt(2));
    // Cell 1 still carries tag 5, but the look-up had gone over to cell 2 and does not return when
    // that cell changes its tag.
    grid->CellSetTag(2, 6);
    EXPECT_EQ(grid->CellGetWithTag(5), nullptr);
    EXPECT_EQ(grid->CellGetTag(1), 5);
}

TEST_F(CellData, ACostBetweenNeighboursLandsOnTheSideThatJoinsThem) {
    for (const GridSettings& settings : everyLattice()) {
        makeGrid(settings);
        constexpr int kFrom = 14;
        for (int value = 0; value < kCellSideCount; ++value) {
            const auto side = static_cast<CELL_SIDE>(value);
            const int to = grid->CellGetNeighbour(kFrom, side);
            // A side that leads back to the cell itself joins no pair.
            if (to == kFrom) continue;
            // Differs from side to side and is never 0, so a cost that lands on the wrong side or
            // nowhere shows.
            const float cost = value + 1.0f;
            grid->CellSetCrossCost(kFrom, to, cost);
            EXPECT_EQ(grid->CellGetSideCrossCost(kFrom, side, Exiting), cost);
            EXPECT_EQ(grid->CellGetCrossCost(kFrom, to), cost);
            // The cost holds in one direction; the way back stays free.
            EXPECT_EQ(grid->CellGetCrossCost(to, kFrom), 0);
        }
    }
}

TEST_F(CellData, EnteringCostsAndBlockersReachTheCellAcross) {
    // The cost of entering 9 through its right side is kept as the cost of leaving 10 through its
    // left side.
    makeGrid(boxes()).CellSetSideCrossCost(9, Right, 5, Entering);
    EXPECT_EQ(grid->CellGetSideCrossCost(9, Right, Exiting), 0);
    EXPECT_EQ(grid->CellGetSideCrossCost(10, Left, Exiting), 5);
    // Cell 17 lies above 9. The blocker belongs to the side they share, so it can be set from one
    // cell and cleared from the other.
    grid->CellSetSideBlocksLOS(9, Top, true);
    EXPECT_TRUE(grid->CellGetSideBlocksLOS(17, Bottom));
    grid->CellSetSideBlocksLOS(17, Bottom, false);
    EXPECT_FALSE(grid->CellGetSideBlocksLOS(9, Top));
}

TEST_F(CellData, CellsMoveBetweenTerritories) {
    makeGrid(boxes());
    for (int count = 0; count < 2; ++count) grid->territories.push_back(std::make_unique<Territory>());
    // 99 names no cell and does not spoil the rest of the list.
    EXPECT_TRUE(grid->CellSetTerritory(std::vector{0, 1, 99}, 0));
    EXPECT_FALSE(grid->CellSetTerritory(std::vector{0}, -1));
    EXPECT_TRUE(grid->CellSetTerritory(1, 1));
    EXPECT_THAT(grid->territories[0]->cells, ElementsAre(grid->cellAt(0)));
    EXPECT_TRUE(grid->CellIsAdjacentToTerritory(0, 1));
    // Cell 1 is the sole member of territory 1, so none of its neighbours belongs to it.
    EXPECT_FALSE(grid->CellIsAdjacentToTerritory(1, 1));

    // 65537 is 65536 + 1: cut down to 16 bits it would name territory 1, which exists. The cell
    // has to end up in none instead.
    grid->CellSetTerritory(0, 65'537);
    EXPECT_EQ(grid->CellGetTerritoryIndex(0), -1);
}

TEST_F(CellData, ACellHiddenOutOfItsTerritoryIsNoLongerAMember) {
    makeGrid(boxes()).SetNumTerritories(2, true);
    const int owner = grid->CellGetTerritoryIndex(9);
    ASSERT_GE(owner, 0);
    grid->CellSetVisible(9, false, true);
    EXPECT_EQ(grid->CellGetTerritoryIndex(9), -1);
    EXPECT_THAT(grid->TerritoryGetCells(owner), ::testing::Not(::testing::Contains(grid->cellAt(9))));
    // Checked again after a redraw, which must not put the cell back among the members.
    grid->Redraw();
    EXPECT_THAT(grid->TerritoryGetCells(owner), ::testing::Not(::testing::Contains(grid->cellAt(9))));
}

TEST_F(CellData, KeptCellsLeaveTerritoriesThatAreGone) {
    makeGrid(boxes()).SetNumTerritories(1, true);
    EXPECT_EQ(grid->CellGetTerritoryIndex(9), 0);
    grid->SetNumTerritories(0, true);
    // The cell is still there, so it must not go on naming index 0, behind which there is no
    // territory any more.
    EXPECT_EQ(grid->CellGetTerritoryIndex(9), -1);
}

TEST_F(CellData, ARedrawShowsAMergeThoughAnIncrementalOneWasDue) {
    makeGrid(boxes()).CellSetColor(0, kRed);
    // The order matters: the colour and the territory change leave partial work waiting when the
    // merge comes, and the redraw has to show the merge as well.
    grid->CellSetTerritory(9, 0);
    grid->CellMerge(0, 1);
    grid->Redraw();
    // The board is 1 wide and a cell 1/8, so two merged cells measure 0.25.
    EXPECT_NEAR(surfaceOf(0)->bounds().size().x, 0.25f, 1e-4f);
}

TEST_F(CellData, AGroupIsGatheredByEqualityAsFarAsThereIsRoom) {
    // 6 and 2 share a bit, so a test by mask instead of equality would wrongly take cell 1 in.
    makeGrid(boxes()).CellSetGroup(1, 6);
    for (const int index : {0, 3, 5}) grid->CellSetGroup(index, 2);
    std::vector<int> found{99};
    // The vector form appends and returns the new length: 99, 0, 3, 5.
    EXPECT_EQ(grid->CellGetFromGroup(2, found), 4);
    // The span form writes from the start and stops when it is full. 0 and 3 replace the first two
    // entries, and the 3 and 5 behind them stay from the call before.
    EXPECT_EQ(grid->CellGetFromGroup(2, std::span(found).first(2)), 2);
    EXPECT_THAT(found, ElementsAre(0, 3, 3, 5));
}

TEST_F(CellData, AMergedCellTakesOverAreaAndNeighbours) {
    std::vector<GridSettings> layouts = everyLattice();
    layouts.push_back(bare(GRID_TOPOLOGY::Irregular));
    for (const GridSettings& settings : layouts) {
        Cell& kept = *makeGrid(settings).cellAt(14);
        EXPECT_FALSE(grid->CellMerge(14, 14));
        // Merging three times in a row makes the later merges work on an outline that is no longer
        // that of a single cell.
        for (int merge = 0; merge < 3; ++merge) {
            const Cell& other = *kept.neighbours.front();
            // Area, neighbours and centre are taken before the merge, since it changes both cells.
            const double area =
                std::abs(signedArea(kept.region.points)) + std::abs(signedArea(other.region.points));
            std::vector<Cell*> theirs = other.neighbours;
            // The kept cell is among the other's neighbours, but must not be expected among its
            // own.
            std::erase(theirs, &kept);
            const Vec3 inside{other.GetCentroid(), 0};

            ASSERT_TRUE(grid->CellMerge(&kept, &other));
            EXPECT_FALSE(grid->ValidCellIndex(other.index));
            EXPECT_NEAR(std::abs(signedArea(kept.region.points)), area, 1e-5);
            EXPECT_THAT(kept.neighbours, ::testing::IsSupersetOf(theirs));
            EXPECT_EQ(grid->CellGetIndex(inside), 14);
        }
        // The grown outline must not cover cells that were not merged: each neighbour is still
        // found at its own centre.
        for (const Cell* neighbour : kept.neighbours)
            EXPECT_EQ(grid->CellGetIndex(Vec3{neighbour->GetCentroid(), 0}), neighbour->index);
    }
}

TEST_F(CellData, AreasAndConesWorkInGridLocalSpace) {
    GridSettings settings = boxes();
    // The board now covers 0 to 8 both ways in cells of 1 x 1, so cell 9 has its centre at 1.5,
    // 1.5.
    settings.gridScale = {8, 8};
    settings.gridCenter = {4, 4};
    makeGrid(settings);
    std::vector<int> found{99};

    // The corners may come in either order, and the 99 is gone afterwards: this form replaces the
    // list. The centres 1.5 and 2.5 lie within 1.2 to 2.6.
    grid->CellGetInArea(Vec2{2.6f, 0.9f}, Vec2{1.2f, 0.1f}, found);
    EXPECT_THAT(found, ElementsAre(1, 2));
    // No centre lies in this small box around the corner at 1, 1. With the last argument true, the
    // four cells it touches count.
    grid->CellGetInArea(Bounds{{0.9f, 0.9f, -1}, {1.1f, 1.1f, 1}}, found, 0, true);
    EXPECT_THAT(found, ElementsAre(0, 1, 8, 9));
    // 60 degrees is the whole opening, 30 to each side. From cell 24, cell 18 is 2 across and 1
    // down, at 26.6 degrees, and is in. Cell 17 is at 45 degrees and out, and cell 35 is out at a
    // distance of 3.16.
    grid->CellGetWithinCone(24, {1, 0}, 3, 60, found);
    EXPECT_THAT(found, ElementsAre(18, 25, 26, 27, 34));
    // Emptied by hand, unlike before the calls above, so that the check sees the cone's cells
    // alone. The target cell sets the reach, here 1, so the diagonal cells at 1.41 stay out of the
    // full circle.
    found.clear();
    grid->GetCellsWithinCone(9, 10, 360, found);
    EXPECT_THAT(found, ElementsAre(1, 8, 10, 17));

    // 6.5 is exactly the centre of row and column 6, and it counts as inside. So 54, 55, 62 and 63
    // are hidden.
    EXPECT_TRUE(grid->ToggleCellsVisibility(Rect::between({6.5f, 6.5f}, {20, 20}), false));
    for (int index = 0; index < 64; ++index)
        EXPECT_EQ(grid->CellIsVisible(index), index / 8 < 6 || index % 8 < 6);

    // Lays the grid flat, so that world z runs along the rows' direction of count. The crate
    // covers 1.1 to 2.9 in x and 1.1 to 1.9 in z, which holds the centres of 9 and 10. Its height
    // of 3 above the plane does not matter.
    grid->object()->setRotation(engine::fromEuler({90, 0, 0}));
    const Ref<Object> crate = Object::create("Crate");
    crate->setPosition({2, 3, 1.5f});
    found.clear();
    grid->CellGetInArea(*crate->add<engine::BoxCollider>(Vec3{1.8f, 1, 0.8f}), found, 4);
    EXPECT_THAT(found, ElementsAre(9, 10));
    EXPECT_TRUE(grid->CellSetVisible(crate, false));
    for (int index = 0; index < 24; ++index) EXPECT_EQ(grid->CellIsVisible(index), index != 9 && index != 10);
}

TEST_F(CellData, ViewportSizeIsThatOfTheCellSeenFaceOn) {
    makeGrid(boxes()).object()->setLocalScale(8);
    camera->orthographic = false;
    camera->fieldOfView = 90;
    // At scale 8 a cell is 1 unit high, so a share of 0.05 means a view 20 units high, which at 90
    // degrees is one seen from 10 units away. The width is a smaller share because the screen is
    // wider than it is high.
    EXPECT_THAT(grid->CellGetViewportSize(0), IsNear(Vec2{0.05f * 720 / 1280, 0.05f}));
}

} // namespace
} // namespace Mosa::test
