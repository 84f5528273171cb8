/*
 * Checks hexagon distances and the lists of cells within a range, taking a breadth-first search
 * over neighbours as the measure for hexagons and irregular grids. Box grids of 5 by 5 are small
 * enough to spell out the expected cells, and there the order counts too wherever `ElementsAre` is
 * used.
 */
#include "grid/grid_test.h"

#include <limits>

namespace Mosa::test {
namespace {

using enum CanCrossCheckType;
using ::testing::SizeIs;
using ::testing::UnorderedElementsAreArray;

using RangesTest = GridTest;

/// The steps from a cell to each, over shared edges.
std::vector<int> breadthFirst(const Cellmosaic& grid, int start) {
    std::vector<int> steps(grid.cells.size(), -1);
    std::vector<int> queue{start};
    steps[start] = 0;
    // Goes by index, since the queue grows inside the loop and iterators would not survive that. A
    // cell keeps its first count, which is the least, and -1 means not reached.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (const Cell* next : grid.CellGetNeighbours(queue[i])) {
            if (steps[next->index] >= 0) continue;
            steps[next->index] = steps[queue[i]] + 1;
            queue.push_back(next->index);
        }
    }
    return steps;
}

TEST_F(RangesTest, HexagonDistancesAndRangesAreThoseOfABreadthFirstSearch) {
    for (const auto& [pointy, even] : {std::pair{false, false}, {false, true}, {true, false}, {true, true}}) {
        SCOPED_TRACE(::testing::Message() << "pointy " << pointy << ", even " << even);
        makeGrid(hexagons(pointy, even, 8, 9));
        for (int start = 0; start < 72; ++start) {
            const std::vector<int> steps = breadthFirst(*grid, start);
            for (int end = 0; end < 72; ++end)
                ASSERT_EQ(grid->CellGetHexagonDistance(start, end), steps[end]);
        }
        // Both cells are at least 3 from each edge of the 8 by 9 grid, so no ring is cut off. The
        // rings hold 6, 12 and 18 cells, which add up to 6, 18 and 36.
        for (const int middle : {31, 40}) {
            for (const auto& [range, count] : {std::pair{1, 6}, {2, 18}, {3, 36}}) {
                EXPECT_THAT(grid->CellGetNeighbours(middle, range), SizeIs(count));
                EXPECT_THAT(grid->CellGetNeighboursWithinRange(middle, 0, range), SizeIs(count));
            }
        }
    }
}

TEST_F(RangesTest, SpiralsInwardsAndStopsAtTheLimit) {
    makeGrid(boxes(5, 5));
    EXPECT_THAT(grid->CellGetNeighbours(12, 1), ElementsAre(8, 7, 6, 11, 16, 17, 18, 13));
    EXPECT_THAT(grid->CellGetNeighbours(0, 2), ElementsAre(10, 11, 12, 7, 2, 5, 6, 1));
    // The limit cuts the spiral short, so the cells kept are the first of the list above.
    EXPECT_THAT(grid->CellGetNeighbours(12, 1, -1, 0, Default, 3), ElementsAre(8, 7, 6));
    EXPECT_THAT(grid->CellGetNeighbours(12, 1, -1, 0, Default, 0), IsEmpty());
    EXPECT_THAT(grid->CellGetNeighbours(12, 0), IsEmpty());
    EXPECT_THAT(grid->CellGetNeighbours(25, 1), IsEmpty());

    // The greatest int must not overflow when added to a row or column, and yields all cells but
    // the start.
    constexpr int kHuge = std::numeric_limits<int>::max();
    EXPECT_THAT(grid->CellGetNeighbours(0, kHuge), SizeIs(24));
    EXPECT_THAT(grid->CellGetNeighboursWithinRange(0, 1, kHuge), SizeIs(24));
    // A least distance of 2 drops the inner cells 1, 5 and 6.
    EXPECT_THAT(grid->CellGetNeighboursWithinRange(0, 2, 2), ElementsAre(10, 11, 2, 7, 12));
}

TEST_F(RangesTest, ListsOnlyWhatAPathReaches) {
    makeGrid(boxes(5, 5)).setPathFindingUseDiagonals(false);
    grid->CellSetCanCross(13, false);
    grid->CellSetVisible(11, false);
    grid->CellRemove(7);
    // Without diagonals the corners are two steps away. Of the four sides, 7 is removed and 13
    // closed, while 11 is hidden but still listed.
    EXPECT_THAT(grid->CellGetNeighbours(12, 1), UnorderedElementsAre(11, 17));
    EXPECT_THAT(grid->CellGetNeighbours(12, 1, -1, 0, IgnoreCanCrossCheckOnAllCells),
                UnorderedElementsAre(11, 13, 17));
    // With hidden cells left out, 17 is the only way on, and 16, 18 and 22 are one step beyond it.
    EXPECT_THAT(grid->CellGetNeighboursWithinRange(12, 1, 2, -1, -1, false), ElementsAre(16, 17, 22, 18));
}

TEST_F(RangesTest, AnIrregularGridCountsStepsOverNeighbours) {
    makeGrid(bare(GRID_TOPOLOGY::Irregular));
    const std::vector<int> steps = breadthFirst(*grid, 20);
    std::vector<int> expected;
    for (int index = 0; index < countOf(steps); ++index) {
        if (steps[index] == 1 || steps[index] == 2) expected.push_back(index);
    }
    EXPECT_THAT(grid->CellGetNeighbours(20, 2), UnorderedElementsAreArray(expected));
    // This list comes in the order of the indices, unlike the one above, which may come in any
    // order.
    EXPECT_EQ(grid->CellGetNeighboursWithinRange(20, 1, 2), expected);
}

} // namespace
} // namespace Mosa::test
