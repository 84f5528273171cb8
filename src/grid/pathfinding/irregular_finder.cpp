/*
 * Lets the shared search run over cells that have no rows and columns. `FindPath` wraps the cells,
 * the formula and the end's centre in a `NeighbourGraph`, which offers the search every neighbour
 * of a cell in list order.
 */
#include "grid/pathfinding/irregular_finder.h"

#include "grid/pathfinding/path_search.h"

#include <cmath>

namespace Mosa::PathFinding {
namespace {

struct NeighbourGraph {
    // Closed neighbours are offered too, as nothing here sifts them out.
    static constexpr bool kKeepsToOpenCells = false;

    template <class MayImprove, class Visit>
    void forEachStep(int location, const Cell::SideCosts* /*sideCosts*/, MayImprove, Visit visit) const {
        // The estimate is passed as a function, so it costs nothing unless the visitor asks for
        // it.
        for (const Cell* next : cells[location]->neighbours)
            visit(next->index, 1.0f, 1.0f, [&] { return estimateFrom(*next); });
    }

    static int rowLength() { return 0; }

    // A cell 0.3 across and 0.4 up from the end gives 0.5 for `Euclidean`, else 0.25.
    float estimateFrom(const Cell& cell) const {
        const float squared = glm::dot(end - cell.center, end - cell.center);
        return formula == HeuristicFormula::Euclidean ? std::sqrt(squared) : squared;
    }

    const CellList& cells;
    HeuristicFormula formula;
    Vec2 end;
};

} // namespace

PathFinderFastIrregular::PathFinderFastIrregular(const CellList* grid) : IPathFinder(grid) {
    CellShape = CellType::Irregular;
    Diagonals = false;
    HeavyDiagonalsCost = 0;
}

const std::vector<int>* PathFinderFastIrregular::FindPath(const Cell& startCell, const Cell& endCell,
                                                          float& totalCost, bool /*evenLayout*/) {
    return search(NeighbourGraph{cells(), Formula, endCell.center}, startCell.index, endCell.index,
                  totalCost);
}

} // namespace Mosa::PathFinding
