#pragma once

#include "grid/cell.h"
#include "grid/grid_settings.h"

#include <optional>

namespace Mosa {

/// The rows and columns of a box or hexagonal grid, and which cell lies on which side of another.
///
/// Row 0 is at the bottom and column 0 at the left. An irregular grid has no cell on any side.
struct Lattice {
    struct Across {
        int row;
        int column;
        /// The side of that cell which faces back.
        CELL_SIDE oppositeSide;
    };

    /// How far apart neighbouring lines of hexagons are, in cells.
    static constexpr double kHexagonPitch = 0.75;

    static Lattice of(const GridSettings& settings) {
        return {settings.gridTopology, settings.rowCount, settings.columnCount, settings.pointyTopHexagons,
                settings.evenLayout};
    }

    bool isBox() const { return topology == GRID_TOPOLOGY::Box; }
    bool isHexagonal() const { return topology == GRID_TOPOLOGY::Hexagonal; }
    bool hasRowsAndColumns() const { return isBox() || isHexagonal(); }
    bool contains(int row, int column) const {
        return row >= 0 && row < rows && column >= 0 && column < columns;
    }
    int indexOf(int row, int column) const { return row * columns + column; }
    /// Whether a column of flat hexagons is raised, or a row of pointy ones shifted to the right.
    bool isOffset(int line) const { return (line & 1) == static_cast<int>(evenLayout); }
    /// How many cell widths the grid is across, and how many cell heights high.
    Geom::Point spanInCells() const;

    /// Nothing beyond the grid's edge. A side that the hexagons do not have gives the cell itself.
    std::optional<Across> GetAdjacentCellCoordinates(int row, int column, CELL_SIDE side) const;
    /// The side through which a movement along `direction` enters a cell.
    CELL_SIDE GetSideByVector(Vec2 direction) const;

    bool operator==(const Lattice&) const = default;

    GRID_TOPOLOGY topology = GRID_TOPOLOGY::Box;
    int rows = 0;
    int columns = 0;
    bool pointyTop = false;
    bool evenLayout = false;
};

} // namespace Mosa
