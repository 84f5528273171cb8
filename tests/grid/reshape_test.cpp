/*
 * Checks that a change of shape, which waits for the end of the frame, does not disturb queries
 * made before then. `answersOf` collects what the grid says of its cells, and the main test
 * compares those answers before and just after each entry of `reshapes`, then steps a frame and
 * checks the new lattice. The second test does the same for a path search that needs room around
 * it.
 */
#include "grid/grid_test.h"

#include <functional>
#include <map>
#include <numeric>

namespace Mosa::test {
namespace {

using ::testing::ElementsAreArray;
using ::testing::Not;

// The new sizes, 16 x 4 and 4 x 16, also have 64 cells, so an index stays valid in both shapes.
constexpr int kCellCount = 64;
// Row 3, column 3 while there are eight columns; after a change to 16 rows of 4 the same index
// means row 6, column 3.
constexpr int kMiddle = 27;
/// They hide some cells from the corner.
constexpr int kWalls[] = {37, 46};

using Answers = std::map<std::string, std::vector<int>>;

/// What the grid tells of its 64 cells wherever it goes between cells, points, rows and columns.
Answers answersOf(Cellmosaic& grid) {
    Answers answers;
    for (int cell = 0; cell < kCellCount; ++cell) {
        const Vec3 centre = grid.CellGetPosition(cell, false);
        answers["cell at its centre"].push_back(grid.CellGetIndex(centre));
        answers["cell at the snapped centre"].push_back(grid.CellGetIndex(grid.SnapToCell(centre, false)));
        // This overload takes the row first, while `CellGetAtPosition` below takes the column
        // first.
        answers["cell at its row and column"].push_back(
            grid.CellGetIndex(grid.CellGetRow(cell), grid.CellGetColumn(cell)));
        answers["cell by column and row"].push_back(
            grid.CellGetIndex(grid.CellGetAtPosition(grid.CellGetColumn(cell), grid.CellGetRow(cell))));
        // Stored as 0 or 1, so that one map can hold every kind of answer.
        answers["border"].push_back(grid.CellIsBorder(cell));
        answers["hexagon distance"].push_back(grid.CellGetHexagonDistance(kMiddle, cell));
        for (int side = 0; side < kCellSideCount; ++side)
            answers["neighbours"].push_back(grid.CellGetNeighbour(cell, static_cast<CELL_SIDE>(side)));
    }
    answers["in two steps"] = grid.CellGetNeighbours(kMiddle, 2);
    answers["within two steps"] = grid.CellGetNeighboursWithinRange(kMiddle, 1, 2);

    // References into a map stay valid when other keys are added.
    std::vector<int>& inSight = answers["in sight of the corner"];
    inSight.resize(kCellCount);
    std::iota(inSight.begin(), inSight.end(), 0);
    // The list starts with all 64 cells and loses, in place, those the corner cannot see.
    grid.CellTestLineOfSight(0, inSight);
    std::vector<int> line;
    std::vector<Vec3> samples;
    grid.CellGetLine(0, 63, line, samples);
    answers["line across"] = line;
    return answers;
}

using Reshape = std::function<void(Cellmosaic&)>;

struct Case {
    const char* name;
    GridSettings settings;
    Reshape reshape;
};

std::vector<Case> reshapes() {
    return {
        {"boxes made 16 x 4", boxes(), [](Cellmosaic& grid) { grid.SetDimensions(16, 4); }},
        {"cells of the same size", boxes(), [](Cellmosaic& grid) { grid.SetDimensions(16, 4, true); }},
        {"hexagons made 4 x 16", hexagons(false, false, 8, 8),
         [](Cellmosaic& grid) { grid.SetDimensions(4, 16); }},
        {"the other parity", hexagons(true, false, 8, 8), [](Cellmosaic& grid) { grid.setEvenLayout(true); }},
        {"pointy tops", hexagons(false, true, 8, 8),
         [](Cellmosaic& grid) { grid.setPointyTopHexagons(true); }},
        {"boxes to hexagons", boxes(),
         [](Cellmosaic& grid) { grid.setGridTopology(GRID_TOPOLOGY::Hexagonal); }},
        {"hexagons to irregular cells", hexagons(true, true, 8, 8),
         [](Cellmosaic& grid) { grid.setGridTopology(GRID_TOPOLOGY::Irregular); }},
    };
}

using ReshapeTest = GridTest;

TEST_F(ReshapeTest, UntilTheEndOfTheFrameEveryQueryFollowsTheCellsAsTheyAre) {
    std::vector<int> everyCell(kCellCount);
    std::iota(everyCell.begin(), everyCell.end(), 0);
    for (const Case& each : reshapes()) {
        SCOPED_TRACE(each.name);
        makeGrid(each.settings);
        // The walls stand before the first answers are taken, so both sets are measured with them.
        for (const int wall : kWalls) grid->CellSetCanCross(wall, false);
        const Answers before = answersOf(*grid);
        // Makes sure the comparison starts from right answers: each centre has to lead back to its
        // own cell.
        ASSERT_THAT(before.at("cell at its centre"), ElementsAreArray(everyCell));

        each.reshape(*grid);
        // The settings already describe the new shape here, but the cells do not. A query that
        // took its column count from the settings would give different answers.
        const Answers during = answersOf(*grid);
        for (const auto& [query, answer] : before) EXPECT_EQ(during.at(query), answer) << query;

        step();
        EXPECT_EQ(grid->lattice(), Lattice::of(grid->settings())) << "the cells take the new shape";
    }
}

TEST_F(ReshapeTest, ARoomySearchKeepsItsRoom) {
    makeGrid(boxes());
    // Down the left column of 8 x 8, where each cell has a square of 5 below it and to its right.
    const auto roomyPath = [&] {
        // The last argument asks for a square of 5 cells. Cell 32 is in row 4 and just fits with
        // rows 0 to 4 below it. The result leaves out the start cell, 56.
        return grid->FindPath(56, 32, 0, 0, -1, CanCrossCheckType::Default, false, true, 5);
    };
    EXPECT_THAT(roomyPath(), ElementsAre(48, 40, 32));
    grid->SetDimensions(16, 4);
    // Cell 63 lies outside the squares in use, but changing it makes the grid measure room again
    // while the new dimensions are still waiting. That measuring must use the old eight columns.
    grid->CellSetCanCross(63, false);
    EXPECT_THAT(roomyPath(), ElementsAre(48, 40, 32)) << "a wall far off has the room measured again";
    step();
    EXPECT_THAT(roomyPath(), IsEmpty()) << "four columns leave no room for five";
}

} // namespace
} // namespace Mosa::test
