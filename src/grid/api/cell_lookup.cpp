/*
 * Turns rows and columns, positions and sides into cells, and answers questions about neighbours,
 * borders and contact with territories. The lookups meet in the cell index, which for a row and
 * column is row times column count plus column. Positions are first brought into the grid's local
 * space, and sides go through the lattice to the coordinates of the cell beyond.
 */
#include "grid/cellmosaic.h"

#include "engine/core/log.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace Mosa {

// Gives -1 on a topology without rows and columns or on an empty lattice, which also keeps the
// clamp bounds and the remainder below valid. A line outside the grid is either clamped to the
// nearest border or wrapped to the opposite one.
int Cellmosaic::CellGetIndex(int row, int column, bool clampToBorders) const {
    const Lattice grid = lattice();
    if (!supportsRowsAndColumns() || grid.rows <= 0 || grid.columns <= 0) return -1;
    if (clampToBorders)
        return grid.indexOf(std::clamp(row, 0, grid.rows - 1), std::clamp(column, 0, grid.columns - 1));
    // Wide, so that a row or column near the limit of an int wraps instead of overflowing.
    const auto wrap = [](int line, int count) {
        // Adding the count first lifts a line just below zero into range: with 10 columns, -1
        // becomes 9 and 10 becomes 0.
        return static_cast<int>((static_cast<std::int64_t>(line) + count) % count);
    };
    return grid.indexOf(wrap(row, grid.rows), wrap(column, grid.columns));
}

// Takes the column first, unlike CellGetIndex. The index is worked out in 64 bits and tested
// before it is narrowed, so a huge row gives null and not some unrelated cell.
Cell* Cellmosaic::CellGetAtPosition(int column, int row) const {
    const std::int64_t index = static_cast<std::int64_t>(row) * lattice().columns + column;
    return std::in_range<int>(index) ? cellAt(static_cast<int>(index)) : nullptr;
}

bool Cellmosaic::supportsRowsAndColumns() const {
    if (lattice().hasRowsAndColumns()) return true;
    engine::logWarning("Grid topology does not support row/column indexing.");
    return false;
}

int Cellmosaic::CellGetIndex(Vec3 position, bool worldSpace) const {
    return CellGetIndex(CellGetAtPosition(position, worldSpace));
}

Cell* Cellmosaic::CellGetAtPosition(Vec3 position, bool worldSpace, int territoryIndex) const {
    // Projecting a world position onto the grid can fail, and then no cell is looked up. A local
    // position is used as it stands.
    const std::optional<Vec3> local = worldSpace ? GetLocalHitFromWorldPosition(position) : position;
    return local ? GetCellAtLocalPoint(*local, territoryIndex) : nullptr;
}

int Cellmosaic::CellGetRow(int cellIndex) const {
    const Cell* cell = cellAt(cellIndex);
    return cell ? cell->row : -1;
}

int Cellmosaic::CellGetColumn(int cellIndex) const {
    const Cell* cell = cellAt(cellIndex);
    return cell ? cell->column : -1;
}

int Cellmosaic::CellGetNeighbour(int cellIndex, CELL_SIDE side) const {
    const Cell* cell = cellAt(cellIndex);
    return cell ? CellGetIndex(across(*cell, side).first) : -1;
}

// Gives the cell beyond a side, together with the name that the shared edge has as seen from that
// cell. Where the lattice has no coordinates there, the cell is null and the side comes back
// unchanged.
std::pair<Cell*, CELL_SIDE> Cellmosaic::across(const Cell& cell, CELL_SIDE side) const {
    const auto other = lattice().GetAdjacentCellCoordinates(cell.row, cell.column, side);
    if (!other) return {nullptr, side};
    return {CellGetAtPosition(other->column, other->row), other->oppositeSide};
}

// The span views the cell's own list, so it must not be kept across anything that rebuilds the
// cells. The overload below copies instead.
std::span<Cell* const> Cellmosaic::CellGetNeighbours(CellId cell) const {
    if (const Cell* found = cellAt(cell)) return found->neighbours;
    return {};
}

int Cellmosaic::CellGetNeighbours(int cellIndex, std::vector<Cell*>& neighbours) const {
    const Cell* cell = cellAt(cellIndex);
    // The caller's vector is left as it was here, so only the returned 0 tells that nothing was
    // found.
    if (!cell) return 0;
    neighbours = cell->neighbours;
    return engine::countOf(neighbours);
}

bool Cellmosaic::CellIsVisible(int cellIndex) const {
    const Cell* cell = cellAt(cellIndex);
    return cell && cell->visible();
}

bool Cellmosaic::CellIsBorder(int cellIndex) const {
    const Cell* cell = cellAt(cellIndex);
    const Lattice grid = lattice();
    // Only the outermost rows and columns count; a cell beside a hidden one is no border. With 10
    // columns these are columns 0 and 9.
    return cell && (cell->column == 0 || cell->column == grid.columns - 1 || cell->row == 0 ||
                    cell->row == grid.rows - 1);
}

bool Cellmosaic::CellIsAdjacentToCell(int cellIndex, int otherCellIndex) const {
    return engine::contains(CellGetNeighbours(otherCellIndex), cellAt(cellIndex));
}

bool Cellmosaic::CellIsAdjacentToTerritory(int cellIndex, int territoryIndex) const {
    const Cell* cell = cellAt(cellIndex);
    const Territory* territory = territoryAt(territoryIndex);
    if (!cell || !territory) return false;
    const auto isMember = [&](const Cell* candidate) {
        return engine::contains(territory->cells, candidate);
    };
    // A cell inside the territory is not adjacent to it, even if its neighbours are members.
    // Membership is read from the territory's list, so that list must be current; it is searched
    // once for the cell and again for the neighbours until one matches.
    return !isMember(cell) && std::ranges::any_of(cell->neighbours, isMember);
}

} // namespace Mosa
