/*
 * Tests the queue, the lattice finders and the clearances on bare cell lists, with no grid around
 * them. The queue is checked against a sorted multiset and the finder against a Dijkstra search
 * written out in the test, each on random but reseeded data so that runs repeat.
 */
#include "engine/core/random.h"
#include "grid/pathfinding/clearance.h"
#include "grid/pathfinding/lattice_finders.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <stdexcept>

namespace Mosa::PathFinding {
namespace {

CellList openCells(int count) {
    CellList cells;
    for (int index = 0; index < count; ++index) cells.emplace_back(std::make_unique<Cell>())->index = index;
    return cells;
}

TEST(PriorityQueue, GivesTheLeastFirstThroughGrowthEditsAndEqualKeys) {
    engine::rng().reseed(1);
    PriorityQueueB<int> queue;
    std::multiset<int> expected;
    // Each value goes into both containers. With so many draws from so small a range, equal keys
    // are certain.
    for (int i = 0; i < 5000; ++i) queue.Push(*expected.insert(engine::rng().range(0, 1000)));
    for (std::size_t position = 0; position < 4000; position += 37) {
        // The mirror drops the old value before `Set` overwrites it. The next position is read
        // after `Set`, which may have moved elements. The 109 rounds remove one element each, so
        // 4891 remain and every position stays valid.
        expected.erase(expected.find(queue[position]));
        queue.Set(position, *expected.insert(engine::rng().range(0, 1000)));
        expected.erase(expected.find(queue[position + 1]));
        queue.RemoveLocation(queue[position + 1]);
    }
    // No value is negative, so this removes nothing.
    queue.RemoveLocation(-1);
    // The swap puts the least value at position 2 and breaks the heap's order, which `Update`
    // restores before the queue is emptied.
    queue.SwapElements(0, 2);
    EXPECT_EQ(queue.OnCompare(2, 0), queue[2] == queue[0] ? 0 : -1);
    queue.Update(0);

    ASSERT_EQ(queue.Count(), expected.size());
    for (const int least : expected) {
        ASSERT_EQ(queue.Peek(), least);
        ASSERT_EQ(queue.Pop(), least);
    }
}

TEST(PathFinders, RefuseCellsThatDoNotFit) {
    const CellList cells = openCells(12);
    const CellList fewer = openCells(8);
    EXPECT_THROW(PathFinderFastNonSQR(nullptr, 3, 4), std::invalid_argument);
    EXPECT_THROW(PathFinderFastNonSQR(&fewer, 3, 4), std::invalid_argument);
    // Twelve cells do fill 3 by 4, so it is the shape that is refused here: 3 is not a power of
    // two.
    EXPECT_THROW(PathFinderFast(&cells, 3, 4), std::invalid_argument);
    EXPECT_THROW(PathFinderFast(&cells, 4, 3).SetCalcMatrix(&fewer), std::invalid_argument);
}

// Without a heuristic the search is Dijkstra's, whatever the diagonals cost, and then no step that improves a
// cell's route may be passed over.
TEST(PathFinders, FindTheCheapestWayAmongWallsWhateverTheDiagonalsCost) {
    constexpr int kSide = 9;
    engine::rng().reseed(3);
    const CellList cells = openCells(kSide * kSide);
    for (const auto& cell : cells) cell->canCross = engine::rng().range(0, 4) != 0;
    PathFinderFastNonSQR finder(&cells, kSide, kSide);
    finder.HeuristicEstimate = 0;
    // At 0.3 and 0.7 two diagonals beat two straight steps, at 1.4 one diagonal beats two straight
    // steps, and at 2.5 going round the corner for 2 is cheaper.
    for (const float diagonal : {0.3f, 0.7f, 1.4f, 2.5f}) {
        SCOPED_TRACE(diagonal);
        finder.HeavyDiagonalsCost = diagonal;
        for (int start = 0; start < kSide * kSide; ++start) {
            if (!cells[start]->canCross) continue;
            std::vector<float> cheapest(cells.size(), std::numeric_limits<float>::infinity());
            std::set<std::pair<float, int>> open{{0.0f, start}};
            while (!open.empty()) {
                const auto [cost, index] = open.extract(open.begin()).value();
                // A cell may be queued several times, and an entry that does not improve on its
                // settled cost is stale.
                if (cheapest[index] <= cost) continue;
                cheapest[index] = cost;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int x = index % kSide + dx;
                        const int y = index / kSide + dy;
                        // The bounds come before the lookup, as an x past the edge would give the
                        // index of a cell in another row.
                        if ((dx != 0 || dy != 0) && x >= 0 && x < kSide && y >= 0 && y < kSide &&
                            cells[y * kSide + x]->canCross)
                            open.emplace(cost + (dx != 0 && dy != 0 ? diagonal : 1.0f), y * kSide + x);
                    }
                }
            }
            for (int end = 0; end < kSide * kSide; ++end) {
                if (end == start || cheapest[end] == std::numeric_limits<float>::infinity()) continue;
                float total = 0;
                ASSERT_NE(finder.FindPath(*cells[start], *cells[end], total, false), nullptr);
                ASSERT_NEAR(total, cheapest[end], 1e-4f) << start << " to " << end;
            }
        }
    }
}

TEST(Clearance, SaturatesInsteadOfWrappingRound) {
    // The first cell of the last row has a clearance of one less than the side, as 9 on a 10 by 10
    // grid. Here that is 256, the first value that a byte would wrap to 0.
    constexpr int kSide = 257;
    const CellList cells = openCells(kSide * kSide);
    computeClearances(cells, kSide, kSide, -1);
    EXPECT_EQ(cells[(kSide - 1) * kSide]->clearance, 255);
}

} // namespace
} // namespace Mosa::PathFinding
