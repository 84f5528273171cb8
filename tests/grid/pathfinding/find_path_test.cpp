/*
 * Checks `FindPath` on grids of each topology, first against a plain Dijkstra search and then case
 * by case for limits, masks, check types, clearances and edits. `roughen` makes the ground uneven,
 * `stepsFrom` prices the steps out of a cell by the public queries alone, `dijkstra` spreads these
 * prices over the grid, and `checkAgainstDijkstra` compares them with the finder's paths and
 * totals. Many tests search the same grid repeatedly, because a finder that keeps anything from an
 * earlier search must not let it show in a later one.
 */
#include "engine/core/random.h"
#include "grid/grid_test.h"

#include <limits>
#include <map>
#include <set>

namespace Mosa::test {
namespace {

using enum CanCrossCheckType;
using engine::rng;

constexpr float kUnreachable = std::numeric_limits<float>::infinity();
// A cell is open if its group shares a bit with this mask: 2 | 8 passes and 8 alone does not.
constexpr int kOpenGroups = 1 | 2;

/// Lattices whose width is and is not a power of two, and an irregular grid.
std::vector<GridSettings> everyTopology() {
    std::vector<GridSettings> all{boxes(9, 11), boxes(7, 16), boxes(10, 10),
                                  bare(GRID_TOPOLOGY::Irregular, 9, 9)};
    // Picks the 10 by 10 boxes by their place in the list above, so a change of order there must
    // be followed here.
    all[2].pathFindingUseDiagonals = false;
    for (const bool pointy : {false, true}) {
        for (const bool even : {false, true}) all.push_back(hexagons(pointy, even, 9, even ? 8 : 11));
    }
    return all;
}

class FindPathTest : public GridTest {
protected:
    /// Closes, regroups and removes some cells, and makes some sides and cells dearer.
    void roughen() {
        for (int index = 0; index < countOf(grid->cells); ++index) {
            // Values above 3 leave the cell as it is, so enough open ground remains for long
            // paths.
            switch (rng().range(0, 20)) {
            case 0: grid->CellSetCanCross(index, false); break;
            case 1: grid->CellSetGroup(index, 8); break;
            case 2: grid->CellSetGroup(index, 2 | 8); break;
            case 3: grid->CellRemove(index); break;
            }
            for (int side = 0; side < kCellSideCount; ++side) {
                // Costs below 1 are drawn on purpose: a step counts them as 1, as `stepsFrom` does
                // too.
                const auto cost = static_cast<float>(rng().range(-10, 10));
                grid->CellSetSideCrossCost(index, static_cast<CELL_SIDE>(side), cost,
                                           CELL_DIRECTION::Exiting);
            }
        }
        // Must agree with `crossingCost`, or the expected totals drift from the finder's.
        grid->OnPathFindingCrossCell = [](Cellmosaic&, int index) { return index % 3; };
    }

    /// What `roughen`'s listener adds.
    float crossingCost(int index) const {
        return grid->OnPathFindingCrossCell ? static_cast<float>(index % 3) : 0;
    }

    /// The cost of each step out of a cell, worked out without the finders.
    std::map<int, float> stepsFrom(int index) {
        std::map<int, float> steps;
        const auto add = [&](int next, float cost, float factor) {
            if (next != index && grid->CellGetCanCross(next) && (grid->CellGetGroup(next) & kOpenGroups) != 0)
                steps[next] = (cost + crossingCost(next)) * factor;
        };
        if (!grid->lattice().hasRowsAndColumns()) {
            // An irregular grid has no sides to price, so each neighbour costs 1 besides the
            // listener's share.
            for (const Cell* next : grid->CellGetNeighbours(index)) add(next->index, 1, 1);
        }
        for (int value = 0; value < kCellSideCount; ++value) {
            const auto side = static_cast<CELL_SIDE>(value);
            const int next = grid->CellGetNeighbour(index, side);
            // A neighbour that shares no edge with the cell is reached over a corner.
            const bool diagonal = !grid->CellIsAdjacentToCell(index, next);
            if (diagonal && !grid->pathFindingUseDiagonals()) continue;
            add(next, std::max(1.0f, grid->cellAt(index)->GetSideCrossCost(side)),
                diagonal ? grid->pathFindingHeavyDiagonalsCost() : 1);
        }
        return steps;
    }

    // Gives the least cost from `start` to every cell, with infinity where no way leads. The set
    // serves as the queue: it yields the cheapest entry first, and a cell may be in it several
    // times.
    std::vector<float> dijkstra(int start) {
        std::vector<float> costs(grid->cells.size(), kUnreachable);
        std::set<std::pair<float, int>> open{{0.0f, start}};
        while (!open.empty()) {
            const auto [cost, index] = open.extract(open.begin()).value();
            // The first time a cell comes out is at its least cost, as no step is negative, so
            // later entries are stale.
            if (costs[index] != kUnreachable) continue;
            costs[index] = cost;
            for (const auto& [next, step] : stepsFrom(index)) open.emplace(cost + step, next);
        }
        return costs;
    }

    /// Searches from some cells to all, hundreds of times on one finder.
    void checkAgainstDijkstra(bool mustBeCheapest) {
        // The stride keeps the number of starts small, while every cell is tried as an end.
        for (int start = 0; start < countOf(grid->cells); start += 23) {
            if (!grid->CellGetCanCross(start)) continue;
            const std::vector<float> cheapest = dijkstra(start);
            for (int end = 0; end < countOf(grid->cells); ++end) {
                float total = -1;
                const std::vector<int> path = grid->FindPath(start, end, &total, 0, 0, kOpenGroups);
                // An empty path is right in just two cases, a trip to the start itself and an end
                // that cannot be reached.
                ASSERT_EQ(path.empty(), end == start || cheapest[end] == kUnreachable)
                    << start << " to " << end;
                float walked = 0;
                int at = start;
                // The path leaves out its start, so the walk begins there. `at` throws if the
                // finder took a step that `stepsFrom` does not allow, which checks the path as
                // well as its price.
                for (const int next : path) walked += stepsFrom(std::exchange(at, next)).at(next);
                ASSERT_EQ(at, path.empty() ? start : end);
                // With an empty path nothing is walked, so the total must then be 0.
                ASSERT_NEAR(total, walked, 1e-3f) << start << " to " << end;
                if (mustBeCheapest && !path.empty()) {
                    ASSERT_NEAR(total, cheapest[end], 1e-3f) << start << " to " << end;
                }
            }
        }
    }

    float costOf(int start, int end) {
        float total = 0;
        grid->FindPath(start, end, &total);
        return total;
    }

    // Asks for a clearance of at least 2 on the way, with no limit on cost or steps.
    std::vector<int> pathWithRoom(int start, int end, CanCrossCheckType check = Default) {
        return grid->FindPath(start, end, 0, 0, -1, check, false, true, 2);
    }
};

TEST_F(FindPathTest, CostsAreDijkstrasUnderAnAdmissibleHeuristicAndAlwaysThoseOfThePath) {
    int seed = 0;
    for (GridSettings settings : everyTopology()) {
        SCOPED_TRACE(settings.seed = ++seed);
        makeGrid(settings);
        roughen();
        // The heuristic set at first may overrate the way left, so here the total need only match
        // the path returned.
        checkAgainstDijkstra(false);
        // The greater of dx and dy cannot exceed the real cost: a step moves at most one row and
        // one column and costs at least 1. The path must then be a cheapest one.
        grid->setPathFindingHeuristicFormula(HeuristicFormula::MaxDXDY);
        checkAgainstDijkstra(true);
    }
}

// Then a search may pass over steps by the labels alone.
TEST_F(FindPathTest, CostsAreDijkstrasWithoutSideCostsOrAListener) {
    int seed = 0;
    for (GridSettings settings : everyTopology()) {
        SCOPED_TRACE(settings.seed = ++seed);
        makeGrid(settings);
        for (int index = 0; index < countOf(grid->cells); ++index) {
            if (rng().range(0, 5) == 0) grid->CellSetCanCross(index, false);
        }
        grid->setPathFindingHeuristicFormula(HeuristicFormula::MaxDXDY);
        // Both are below 2, so a diagonal still beats the two straight steps round the corner.
        for (const float diagonal : {1.4f, 1.9f}) {
            grid->setPathFindingHeavyDiagonalsCost(diagonal);
            checkAgainstDijkstra(true);
        }
    }
}

TEST_F(FindPathTest, RefusesRequestsThatNameNoTrip) {
    makeGrid(boxes()).CellRemove(9);
    // In turn: a trip to itself, a start below the range, an end past the last cell, 63, and a
    // removed cell as start and as end.
    for (const auto& [start, end] : {std::pair{3, 3}, {-1, 3}, {3, 64}, {9, 3}, {3, 9}}) {
        // Starts from leftovers to show that a refused call clears both outputs.
        std::vector<int> path{1};
        float total = 1;
        EXPECT_EQ(grid->FindPath(start, end, path, total), 0);
        EXPECT_THAT(path, IsEmpty());
        EXPECT_EQ(total, 0);
    }
}

TEST_F(FindPathTest, EachCheckTypeExcusesItsOwnCellsAndLeavesThemClosed) {
    struct Case {
        CanCrossCheckType check;
        /// Whether a closed start, middle and end still leave a way.
        std::array<bool, 3> passes;
    };
    // In a single row the middle cell is the only way across, so each closed cell decides the
    // result by itself.
    makeGrid(boxes(1, 3));
    for (const auto& [check, passes] :
         {Case{Default, {false, false, false}},
          {IgnoreCanCrossCheckOnAllCells, {true, true, true}},
          {ignoreCanCrossCheckOnStartAndEndCells, {true, false, true}},
          {ignoreCanCrossCheckOnStartCells, {true, false, false}},
          {ignoreCanCrossCheckOnEndCells, {false, false, true}},
          {ignoreCanCrossCheckOnAllCellsExceptStartAndEndCells, {false, true, false}}}) {
        for (int closed = 0; closed < 3; ++closed) {
            grid->CellSetCanCross(closed, false);
            EXPECT_EQ(!grid->FindPath(0, 2, 0, 0, -1, check).empty(), passes[closed])
                << static_cast<int>(check) << " with " << closed;
            // The excuse holds for the search alone and must not be written to the cell.
            EXPECT_FALSE(grid->CellGetCanCross(closed));
            grid->CellSetCanCross(closed, true);
        }
    }
}

TEST_F(FindPathTest, HonoursTheLimitsAndOptionsOfEachCall) {
    makeGrid(boxes(1, 5));
    // The trip takes 4 steps of cost 1, so limits of exactly 4 still pass, while 3 steps or a cost
    // of 3.5 fall short. A limit of 0 means none.
    EXPECT_THAT(grid->FindPath(0, 4, 4, 4), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(grid->FindPath(0, 4, 0, 3), IsEmpty());
    EXPECT_THAT(grid->FindPath(0, 4, 3.5f), IsEmpty());

    grid->CellSetVisible(2, false);
    EXPECT_THAT(grid->FindPath(0, 4, 0, 0, -1, Default, false, false), IsEmpty());
    grid->CellSetCrossCost(1, 2, 100);
    // 1 + 100 + 1 + 1 = 103. The cost lies on the crossing from 1 to 2 alone, so the way back
    // stays at 4.
    EXPECT_EQ(costOf(0, 4), 103);
    EXPECT_EQ(costOf(4, 0), 4);

    grid->setPathFindingMaxCost(50);
    EXPECT_THAT(grid->FindPath(0, 4), IsEmpty());
    // With the crossing costs ignored the trip costs 4 again and is within the limit of 50.
    EXPECT_EQ(grid->FindPath(0, 4, 0, 0, -1, Default, true).size(), 4u);
}

TEST_F(FindPathTest, WhatACallLetsBeEnteredHoldsWhateverWasSearchedBefore) {
    makeGrid(boxes(1, 5));
    grid->CellSetGroup(2, 2);
    grid->CellSetCanCross(3, false);
    const auto search = [&](int cellGroupMask, CanCrossCheckType check) {
        return grid->FindPath(0, 4, 0, 0, cellGroupMask, check);
    };
    // The second round lets each search follow a different one, so an answer kept from another
    // mask or check type would show.
    for (int round = 0; round < 2; ++round) {
        // Mask 1 shuts out cell 2, which is in group 2, even though the closed cell 3 is excused.
        EXPECT_THAT(search(1, IgnoreCanCrossCheckOnAllCells), IsEmpty());
        EXPECT_THAT(search(3, IgnoreCanCrossCheckOnAllCells), ElementsAre(1, 2, 3, 4));
        EXPECT_THAT(search(3, Default), IsEmpty());
        EXPECT_THAT(search(3, ignoreCanCrossCheckOnAllCellsExceptStartAndEndCells), ElementsAre(1, 2, 3, 4));
    }
}

TEST_F(FindPathTest, StepsFollowTheDiagonalSettingsOfEachSearch) {
    makeGrid(boxes());
    // Cell 9 is one row and one column from cell 0: one diagonal, or two straight steps at a cost
    // of 2.
    EXPECT_FLOAT_EQ(costOf(0, 9), 1.4f);
    grid->setPathFindingHeavyDiagonalsCost(1.8f);
    EXPECT_FLOAT_EQ(costOf(0, 9), 1.8f);
    grid->setPathFindingUseDiagonals(false);
    EXPECT_FLOAT_EQ(costOf(0, 9), 2);
    grid->setPathFindingUseDiagonals(true);
    EXPECT_FLOAT_EQ(costOf(0, 9), 1.8f);

    // Out of a cell that a search without diagonals went through.
    grid->setPathFindingUseDiagonals(false);
    EXPECT_FLOAT_EQ(costOf(9, 0), 2);
    grid->setPathFindingUseDiagonals(true);
    EXPECT_FLOAT_EQ(costOf(9, 0), 1.8f);
}

TEST_F(FindPathTest, ACellThatTheCrossingHandlerClosesIsNotEnteredAfter) {
    makeGrid(boxes(1, 5)).OnPathFindingCrossCell = [](Cellmosaic& mosa, int index) {
        // Out of cell 2 the search can step to 1 or 3. Trying 3 closes 1, the only way to 0, so
        // the cell's present state must count and not one read when the search began.
        if (index == 3) mosa.CellSetCanCross(1, false);
        return 0;
    };
    EXPECT_THAT(grid->FindPath(2, 0), IsEmpty());
}

TEST_F(FindPathTest, NoStepCostsLessThanNothing) {
    makeGrid(boxes()).OnPathFindingCrossCell = [](Cellmosaic&, int) { return -5; };
    float total = 1;
    EXPECT_EQ(grid->FindPath(0, 63, &total).size(), 7u);
    // Each step would come to 1 - 5 = -4 and is held at 0, yet the path still has its seven
    // diagonals.
    EXPECT_EQ(total, 0);
    grid->OnPathFindingCrossCell = nullptr;
    // Three diagonals at 1.4, with nothing left of the listener's -5.
    EXPECT_FLOAT_EQ(costOf(0, 27), 4.2f);
}

TEST_F(FindPathTest, ClearancesFollowEditsWhateverWasSearchedBetween) {
    makeGrid(boxes(10, 10));
    EXPECT_THAT(grid->FindPath(90, 55), ::testing::Not(IsEmpty()));
    EXPECT_THAT(pathWithRoom(90, 55), ::testing::Not(IsEmpty()));
    // Clearance counts the room towards row 0 and the last column. Cell 3 is in that row and 59 in
    // that column, so both have 1, too little for the search below.
    for (const auto& [index, clearance] : {std::pair{90, 9}, {55, 5}, {3, 1}, {59, 1}})
        EXPECT_EQ(grid->cells[index]->clearance, clearance) << index;
    EXPECT_THAT(pathWithRoom(90, 3), IsEmpty());

    // A wall with a gap of one cell, and then of two.
    for (int row = 0; row < 9; ++row) grid->CellSetCanCross(row * 10 + 4, false);
    EXPECT_THAT(grid->FindPath(90, 55), ::testing::Not(IsEmpty()));
    EXPECT_THAT(pathWithRoom(90, 55), IsEmpty());
    // Excusing the closed start 84 must not leave it open in the clearances, which the next search
    // confirms.
    EXPECT_THAT(pathWithRoom(84, 92, ignoreCanCrossCheckOnStartCells), ElementsAre(93, 92));
    EXPECT_THAT(pathWithRoom(90, 55), IsEmpty());
    grid->CellSetCanCross(84, true);
    EXPECT_THAT(pathWithRoom(90, 55), ::testing::Not(IsEmpty()));

    // The fields themselves, which no operation hears of.
    grid->cellAt(84)->canCross = false;
    EXPECT_THAT(pathWithRoom(90, 55), IsEmpty());
    grid->cellAt(84)->canCross = true;
    EXPECT_THAT(pathWithRoom(90, 55), ::testing::Not(IsEmpty()));
}

TEST_F(FindPathTest, SeesEveryChangeMadeSinceTheLastSearch) {
    // Four ways to block the middle of a row of three: by flag, by group, by price and by removal.
    const std::vector<std::function<void(Cell&)>> obstacles{
        [](Cell& cell) { cell.canCross = false; },
        [](Cell& cell) { cell.group = 0; },
        [](Cell& cell) { cell.SetAllSidesCost(1e6f); },
        [this](Cell& cell) { grid->CellRemove(&cell); },
    };
    makeGrid(boxes(1, 3));
    for (const auto& obstruct : obstacles) {
        EXPECT_EQ(costOf(0, 2), 2);
        obstruct(*grid->cellAt(1));
        EXPECT_THAT(grid->FindPath(0, 2), IsEmpty());
        // Makes the map anew, so the next obstacle starts from an open row with a cost of 2.
        grid->GenerateMap();
    }
}

TEST_F(FindPathTest, FollowsANewShapeOfAsManyCells) {
    makeGrid(boxes(4, 6));
    EXPECT_THAT(grid->FindPath(0, 6), ElementsAre(6));
    // Both shapes have 24 cells, so the count alone cannot reveal the change. Above cell 0 lies
    // cell 6 with 6 columns, and cell 4 with 4.
    grid->SetDimensions(6, 4);
    step();
    EXPECT_THAT(grid->FindPath(0, 4), ElementsAre(4));

    grid->SetDimensions(4, 6);
    EXPECT_THAT(grid->FindPath(0, 4), ElementsAre(4))
        << "the old cells keep their shape until the end of the frame";
    step();
    EXPECT_THAT(grid->FindPath(0, 4), ElementsAre(1, 2, 3, 4));

    grid->SetDimensions(20, 20);
    EXPECT_THAT(grid->FindPath(0, 6), ElementsAre(6)) << "and their number";
    step();
    // From corner to corner of 20 by 20 it is 19 diagonals.
    EXPECT_EQ(grid->FindPath(0, 399).size(), 19u);
}

} // namespace
} // namespace Mosa::test
