#pragma once

#include "grid/pathfinding/path_finder.h"

namespace Mosa::PathFinding {

/// Follows the cells' lists of neighbours, each step at a cost of 1. Its heuristic is the distance between
/// centres in the unit square: as it is for `Euclidean`, and squared for any other formula.
class PathFinderFastIrregular final : public IPathFinder {
public:
    explicit PathFinderFastIrregular(const CellList* grid);

    const std::vector<int>* FindPath(const Cell& startCell, const Cell& endCell, float& totalCost,
                                     bool evenLayout) override;
};

} // namespace Mosa::PathFinding
