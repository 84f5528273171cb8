/*
 * Reads and writes the per-cell data used for lookup, routes and line of sight. A crossing cost is
 * stored on the side of the cell being left, so the cost of entering a cell lives on its
 * neighbour's facing side. The across helper finds that neighbour and side for setters and getters
 * alike. Unknown cells are ignored when writing and give a default when reading.
 */
#include "grid/cellmosaic.h"

namespace Mosa {

void Cellmosaic::CellSetTag(CellId cell, int tag) {
    Cell* found = cellAt(cell);
    if (!found) return;
    // The old entry goes before the new one is written. The other way round, setting a cell's
    // present tag again would erase it from the lookup.
    cellTagged_.erase(found->tag);
    cellTagged_[tag] = found;
    found->tag = tag;
}

// 0 is returned for an unknown cell, but a cell can also carry 0 as its tag.
int Cellmosaic::CellGetTag(int cellIndex) const {
    const Cell* cell = cellAt(cellIndex);
    return cell ? cell->tag : 0;
}

Cell* Cellmosaic::CellGetWithTag(int tag) const {
    const auto found = cellTagged_.find(tag);
    return found == cellTagged_.end() ? nullptr : found->second;
}

void Cellmosaic::CellSetGroup(int cellIndex, int group) {
    Cell* cell = cellAt(cellIndex);
    if (!cell) return;
    cell->group = group;
    // Only marks the route matrix as out of date, so many changes in a row cost one flag each.
    pending_.needRefreshRouteMatrix = true;
}

int Cellmosaic::CellGetGroup(int cellIndex) const {
    const Cell* cell = cellAt(cellIndex);
    return cell ? cell->group : -1;
}

void Cellmosaic::CellSetCanCross(int cellIndex, bool canCross) {
    Cell* cell = cellAt(cellIndex);
    if (!cell) return;
    cell->canCross = canCross;
    pending_.needRefreshRouteMatrix = true;
}

bool Cellmosaic::CellGetCanCross(int cellIndex) const {
    const Cell* cell = cellAt(cellIndex);
    return cell && cell->canCross;
}

void Cellmosaic::CellSetSideCrossCost(int cellIndex, CELL_SIDE side, float cost, CELL_DIRECTION direction) {
    Cell* cell = cellAt(cellIndex);
    if (!cell) return;
    // Entering through Top writes to the cell above and leaves this one alone, while Exiting
    // writes here only. Any other direction writes both.
    if (direction != CELL_DIRECTION::Entering) cell->SetSideCrossCost(side, cost);
    if (direction == CELL_DIRECTION::Exiting) return;
    if (const auto [other, facing] = across(*cell, side); other) other->SetSideCrossCost(facing, cost);
}

float Cellmosaic::CellGetSideCrossCost(int cellIndex, CELL_SIDE side, CELL_DIRECTION direction) const {
    const Cell* cell = cellAt(cellIndex);
    if (!cell) return 0;
    // Any direction but Exiting reads the neighbour's value, and a side with no neighbour gives 0.
    if (direction == CELL_DIRECTION::Exiting) return cell->GetSideCrossCost(side);
    const auto [other, facing] = across(*cell, side);
    return other ? other->GetSideCrossCost(facing) : 0;
}

void Cellmosaic::CellSetCrossCost(int cellIndex, float cost, CELL_DIRECTION direction) {
    for (int side = 0; side < kCellSideCount; ++side)
        CellSetSideCrossCost(cellIndex, static_cast<CELL_SIDE>(side), cost, direction);
}

float Cellmosaic::CellGetCrossCost(int cellIndex, CELL_DIRECTION direction) const {
    // Top stands in for all sides, which holds after CellSetCrossCost has set them alike. Where
    // sides differ, only Top is reported.
    return CellGetSideCrossCost(cellIndex, CELL_SIDE::Top, direction);
}

// Sets the cost for one crossing. It is given as entering the end cell, so for adjacent cells it
// is stored on the start cell, and the way back keeps its own cost.
void Cellmosaic::CellSetCrossCost(int cellStartIndex, int cellEndIndex, float cost) {
    const Cell* from = cellAt(cellStartIndex);
    const Cell* into = cellAt(cellEndIndex);
    if (from && into)
        CellSetSideCrossCost(cellEndIndex, sideOfEntry(*from, *into), cost, CELL_DIRECTION::Entering);
}

float Cellmosaic::CellGetCrossCost(int cellStartIndex, int cellEndIndex) const {
    const Cell* from = cellAt(cellStartIndex);
    const Cell* into = cellAt(cellEndIndex);
    return from && into ? CellGetSideCrossCost(cellEndIndex, sideOfEntry(*from, *into)) : 0;
}

CELL_SIDE Cellmosaic::sideOfEntry(const Cell& from, const Cell& into) const {
    // A direction alone cannot tell a box's diagonals, nor left and right on pointy hexagons.
    for (int value = 0; value < kCellSideCount; ++value) {
        const auto side = static_cast<CELL_SIDE>(value);
        // Cells are compared by address, so the side found is the one that really leads to the
        // start cell.
        if (across(into, side).first == &from) return side;
    }
    // Reached when the cells share no side, where the direction between their centres has to do.
    return lattice().GetSideByVector(into.center - from.center);
}

// On grids with rows and columns the flag is written on both cells, so clearing it from either one
// clears the whole side.
void Cellmosaic::CellSetSideBlocksLOS(int cellIndex, CELL_SIDE side, bool blocks) {
    Cell* cell = cellAt(cellIndex);
    if (!cell) return;
    cell->SetSideBlocksLOS(side, blocks);
    if (!supportsRowsAndColumns()) return;
    if (const auto [other, facing] = across(*cell, side); other) other->SetSideBlocksLOS(facing, blocks);
}

bool Cellmosaic::CellGetSideBlocksLOS(int cellIndex, CELL_SIDE side) const {
    const Cell* cell = cellAt(cellIndex);
    if (!cell) return false;
    const auto [other, facing] = across(*cell, side);
    // A block set on either cell counts, so both neighbours report the same for the side they
    // share.
    return cell->GetSideBlocksLOS(side) || (other && other->GetSideBlocksLOS(facing));
}

} // namespace Mosa
