/*
 * Answers which cells can be reached from a cell within a number of steps. `candidatesAround`
 * first gathers the cells that are near enough by position alone, and `FindPath` then decides
 * which of them have a route. `CellGetNeighbours` saves searches by marking every cell on a found
 * path with the present `cellIteration`, so it depends on the candidates coming farthest first.
 * `CellGetNeighboursWithinRange` needs each cell's own step count and so searches for every
 * candidate it does not skip as invisible.
 */
#include "grid/cellmosaic.h"

#include <algorithm>
#include <array>
#include <unordered_set>

namespace Mosa {
namespace {

/// The cells up to `steps` neighbours away, the farthest first.
std::vector<const Cell*> neighbourhoodOf(const Cell& center, int steps) {
    std::vector<const Cell*> found{&center};
    std::unordered_set<const Cell*> seen{&center};
    for (std::size_t next = 0; steps > 0 && next < found.size(); --steps) {
        // `ringEnd` is fixed before the loop adds to `found`, so one pass of the outer loop covers
        // just the cells of one distance, and `steps` counts distances.
        for (const std::size_t ringEnd = found.size(); next < ringEnd; ++next) {
            for (const Cell* neighbour : found[next]->neighbours) {
                if (seen.insert(neighbour).second) found.push_back(neighbour);
            }
        }
    }
    // Reversing the breadth-first order puts the farthest first. The center was found first, so
    // `rend() - 1` leaves it out.
    return {found.rbegin(), found.rend() - 1};
}

/// The cells at a distance of up to `steps`, along square rings from the outermost in. Each ring starts at
/// its bottom right corner and runs clockwise.
std::vector<const Cell*> spiralAround(const Cellmosaic& grid, const Cell& center, int steps) {
    static constexpr std::array<std::array<int, 2>, 4> kLegs{{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};
    const Lattice lattice = grid.lattice();
    std::vector<const Cell*> found;
    // No cell of the lattice is farther off than its longer side less one, so a huge `steps` costs
    // no empty rings.
    for (int ring = std::min(steps, std::max(lattice.rows, lattice.columns) - 1); ring > 0; --ring) {
        int column = center.column + ring;
        int row = center.row - ring;
        for (const auto [right, up] : kLegs) {
            // Each leg stops one short of the next corner, which opens the next leg. So ring 1
            // visits 4 * 2 = 8 cells, each once.
            for (int along = 0; along < 2 * ring; ++along, column += right, row += up) {
                const Cell* cell =
                    lattice.contains(row, column) ? grid.CellGetAtPosition(column, row) : nullptr;
                if (!cell) continue;
                // A square ring reaches too far at its corners for hexagons: a cell two columns
                // and two rows away can be three steps off, and is dropped when `steps` is 2.
                if (lattice.isBox() || grid.CellGetHexagonDistance(center.index, cell->index) <= steps)
                    found.push_back(cell);
            }
        }
    }
    return found;
}

/// The cells that would be within `steps` if nothing stood in the way.
std::vector<const Cell*> candidatesAround(const Cellmosaic& grid, int cellIndex, int steps) {
    const Cell* center = grid.cellAt(cellIndex);
    if (!center) return {};
    return grid.lattice().hasRowsAndColumns() ? spiralAround(grid, *center, steps)
                                              : neighbourhoodOf(*center, steps);
}

} // namespace

int Cellmosaic::CellGetNeighbours(int cellIndex, int maxSteps, std::vector<int>& cellIndices,
                                  int cellGroupMask, float maxSearchCost, CanCrossCheckType canCrossCheckType,
                                  int maxResultsCount, bool ignoreCellCosts, bool includeInvisibleCells) {
    // A bad index returns before the clearing, so the caller's list keeps its contents.
    if (!ValidCellIndex(cellIndex)) return 0;
    cellIndices.clear();
    // A new number voids the marks of earlier queries without a visit to the cells.
    ++paths_.cellIteration;
    for (const Cell* cell : candidatesAround(*this, cellIndex, maxSteps)) {
        // As the far cells come first, a limit that cuts the list short leaves out the nearest
        // ones.
        if (engine::countOf(cellIndices) >= maxResultsCount) break;
        // The far cells come first, and the paths to them vouch for most of the near ones.
        if (cell->iteration != paths_.cellIteration) {
            float totalCost = 0;
            FindPath(cellIndex, cell->index, paths_.tempListCells, totalCost, maxSearchCost, maxSteps,
                     cellGroupMask, canCrossCheckType, ignoreCellCosts, includeInvisibleCells);
            markTempListCells();
        }
        if (cell->iteration == paths_.cellIteration) cellIndices.push_back(cell->index);
    }
    return engine::countOf(cellIndices);
}

std::vector<int> Cellmosaic::CellGetNeighbours(CellId cell, int maxSteps, int cellGroupMask,
                                               float maxSearchCost, CanCrossCheckType canCrossCheckType,
                                               int maxResultsCount) {
    std::vector<int> cellIndices;
    CellGetNeighbours(cell.index, maxSteps, cellIndices, cellGroupMask, maxSearchCost, canCrossCheckType,
                      maxResultsCount);
    return cellIndices;
}

std::vector<int> Cellmosaic::CellGetNeighboursWithinRange(int cellIndex, int minSteps, int maxSteps,
                                                          int cellGroupMask, float maxCost,
                                                          bool includeInvisibleCells,
                                                          CanCrossCheckType canCrossCheckType,
                                                          bool ignoreCellCosts) {
    std::vector<const Cell*> candidates = candidatesAround(*this, cellIndex, maxSteps);
    // Sorting by column and then index makes the order of the result independent of how the
    // candidates were gathered.
    std::ranges::sort(candidates, {}, [](const Cell* cell) { return std::pair{cell->column, cell->index}; });

    std::vector<int> cellIndices;
    for (const Cell* cell : candidates) {
        if (!includeInvisibleCells && !cell->visible()) continue;
        float totalCost = 0;
        const int steps = FindPath(cellIndex, cell->index, paths_.tempListCells, totalCost, maxCost, maxSteps,
                                   cellGroupMask, canCrossCheckType, ignoreCellCosts, includeInvisibleCells);
        // The step count of the route decides, not the distance, so a near cell behind a long
        // detour may meet `minSteps`. The floor of 1 drops a count of 0 even when `minSteps` is 0
        // or less.
        if (steps >= std::max(1, minSteps)) cellIndices.push_back(cell->index);
    }
    return cellIndices;
}

void Cellmosaic::markTempListCells() {
    // Raise `cellIteration` before the first call in a query, or these marks would mix with those
    // of the last one.
    for (const int index : paths_.tempListCells) cells[index]->iteration = paths_.cellIteration;
}

} // namespace Mosa
