#include "engine/core/random.h"
#include "grid/pathfinding/clearance.h"
#include "grid/pathfinding/lattice_finders.h"

#include <gtest/gtest.h>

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
    for (int i = 0; i < 5000; ++i) queue.Push(*expected.insert(engine::rng().range(0, 1000)));
    for (std::size_t position = 0; position < 4000; position += 37) {
        expected.erase(expected.find(queue[position]));
        queue.Set(position, *expected.insert(engine::rng().range(0, 1000)));
        expected.erase(expected.find(queue[position + 1]));
        queue.RemoveLocation(queue[position + 1]);
    }
    queue.RemoveLocation(-1);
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
    EXPECT_THROW(PathFinderFast(&cells, 3, 4), std::invalid_argument);
    EXPECT_THROW(PathFinderFast(&cells, 4, 3).SetCalcMatrix(&fewer), std::invalid_argument);
}

TEST(Clearance, SaturatesInsteadOfWrappingRound) {
    constexpr int kSide = 257;
    const CellList cells = openCells(kSide * kSide);
    computeClearances(cells, kSide, kSide, -1);
    EXPECT_EQ(cells[(kSide - 1) * kSide]->clearance, 255);
}

} // namespace
} // namespace Mosa::PathFinding
