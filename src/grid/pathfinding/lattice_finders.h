#pragma once

/// The finders of box and hexagonal grids. They step across the sides of cells, and a step costs what its
/// side does, or else 1. They throw `std::invalid_argument` unless there are width x height cells.

#include "grid/pathfinding/path_finder.h"

#include <array>
#include <span>

namespace Mosa::PathFinding {

/// For any width.
class PathFinderFastNonSQR : public IPathFinder {
public:
    PathFinderFastNonSQR(const CellList* grid, int gridWidth, int gridHeight);

    const std::vector<int>* FindPath(const Cell& startCell, const Cell& endCell, float& totalCost,
                                     bool evenLayout) override;

    /// The ways out of a cell, which on hexagons depend on whether its line is an even or an odd one.
    class Directions {
    public:
        struct Step {
            PathFindingPoint by;
            /// From the index of a cell to that of the next.
            int offset = 0;
            CELL_SIDE side = CELL_SIDE::Top;
            float factor = 1;
        };

        Directions() = default;
        Directions(const SearchRules& rules, int width, bool evenLayout);

        /// Whether these are the ways that those rules give. None are made yet by default.
        bool follow(const SearchRules& rules, bool evenLayout) const {
            return count_ != 0 && rules.CellShape == shape_ && rules.Diagonals == diagonals_ &&
                   rules.HeavyDiagonalsCost == heavyDiagonalsCost_ && evenLayout == evenLayout_;
        }

        std::span<const Step> from(PathFindingPoint at) const {
            return {byParity_[(pointyTop() ? at.y : at.x) & 1].data(), count_};
        }

    private:
        bool pointyTop() const { return shape_ == CellType::PointyTopHexagon; }

        CellType shape_ = CellType::Irregular;
        bool diagonals_ = false;
        float heavyDiagonalsCost_ = 0;
        bool evenLayout_ = false;
        std::array<std::array<Step, kCellSideCount>, 2> byParity_{};
        std::size_t count_ = 0;
    };

protected:
    /// `pointOf` turns a cell index into its column and row.
    template <class PointOf>
    const std::vector<int>* searchLattice(PointOf pointOf, int start, int end, float& totalCost,
                                          bool evenLayout);

private:
    int gridX_;
    int gridY_;
    /// Those of the last search, which the next one most likely shares.
    Directions directions_;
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
