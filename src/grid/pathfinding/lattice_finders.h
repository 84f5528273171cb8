#pragma once

/// The finders of box and hexagonal grids. They step across the sides of cells, and a step costs what its
/// side does, or else 1. They throw `std::invalid_argument` unless there are width x height cells.

#include "grid/pathfinding/path_finder.h"

namespace Mosa::PathFinding {

/// For any width.
class PathFinderFastNonSQR : public IPathFinder {
public:
    PathFinderFastNonSQR(const CellList* grid, int gridWidth, int gridHeight);

    const std::vector<int>* FindPath(const Cell& startCell, const Cell& endCell, float& totalCost,
                                     bool evenLayout) override;

protected:
    /// `pointOf` turns a cell index into its column and row.
    template <class PointOf>
    const std::vector<int>* searchLattice(PointOf pointOf, int start, int end, float& totalCost,
                                          bool evenLayout);

private:
    int gridX_;
    int gridY_;
};

/// Spares the division where the width is a power of two, and throws for any other.
class PathFinderFast final : public PathFinderFastNonSQR {
public:
    PathFinderFast(const CellList* grid, int gridWidth, int gridHeight);

    const std::vector<int>* FindPath(const Cell& startCell, const Cell& endCell, float& totalCost,
                                     bool evenLayout) override;

private:
    int gridXMinus1_;
    int gridYLog2_;
};

} // namespace Mosa::PathFinding
