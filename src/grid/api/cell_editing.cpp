/*
 * Moves cells between territories, merges two cells into one and removes cells. These all go
 * through moveToTerritory, which keeps a cell's territory index in step with the territory's cell
 * list and marks the territories affected. Redraws are only requested here and happen later.
 * Merging joins the outlines first, then removes the second cell, and only then rebuilds
 * neighbours and frontiers.
 */
#include "grid/cellmosaic.h"

#include "grid/geometry/polygon_clipper.h"
#include "grid/regular_layout.h"

#include <algorithm>
#include <utility>

namespace Mosa {
namespace {

using Geom::Point;

// Matches in both directions, because neighbours may run along a shared segment in opposite ways.
bool joins(const Geom::Segment& segment, Point a, Point b) {
    return (Point::EqualsBoth(segment.start, a) && Point::EqualsBoth(segment.end, b)) ||
           (Point::EqualsBoth(segment.start, b) && Point::EqualsBoth(segment.end, a));
}

/// Those of `candidates` that make up the outline, in its order. They are the very segments that the
/// neighbours hold, which is what keeps them neighbours.
Geom::SegmentList segmentsAlong(const Geom::Contour& outline, const Geom::SegmentList& candidates) {
    Geom::SegmentList kept;
    for (int i = 0; i < engine::countOf(outline.points); ++i) {
        const Geom::Segment edge = outline.GetSegment(i);
        const auto found = std::ranges::find_if(
            candidates, [&](const auto& segment) { return joins(*segment, edge.start, edge.end); });
        if (found != candidates.end()) kept.push_back(*found);
    }
    return kept;
}

void markTerritoriesAround(const Cell& cell, const TerritoryList& territories) {
    const auto holdsCell = [&](const auto& region) {
        return region->Contains(cell.scaledCenter.x, cell.scaledCenter.y);
    };
    for (const auto& territory : territories) {
        // Territories already marked skip the test over their regions.
        if (!territory->isDirty) territory->isDirty = std::ranges::any_of(territory->regions, holdsCell);
    }
}

} // namespace

int Cellmosaic::CellGetTerritoryIndex(int cellIndex) const {
    const Cell* cell = cellAt(cellIndex);
    return cell ? cell->territoryIndex : -1;
}

int Cellmosaic::CellGetTerritoryRegionIndex(int cellIndex) {
    const int territoryIndex = CellGetTerritoryIndex(cellIndex);
    // Counts regions up until the index is no longer valid, so a cell without a territory ends
    // with -1.
    for (int regionIndex = 0; ValidTerritoryIndex(territoryIndex, regionIndex); ++regionIndex) {
        if (engine::contains(TerritoryGetCells(territoryIndex, regionIndex), cellAt(cellIndex)))
            return regionIndex;
    }
    return -1;
}

bool Cellmosaic::CellSetTerritory(int cellIndex, int territoryIndex) {
    // A map that is due is generated before the cell is looked up, so the pointer taken below
    // belongs to the current cells.
    if (pending_.needGenerateMap) CheckGridChanges();
    Cell* cell = cellAt(cellIndex);
    if (!cell) return false;
    // The index is stored in 16 bits, where 70000 would wrap round to 4464. Anything that does not
    // fit becomes -1, no territory.
    if (!std::in_range<decltype(cell->territoryIndex)>(territoryIndex)) territoryIndex = -1;
    if (cell->territoryIndex == territoryIndex) return true;
    moveToTerritory(*cell, territoryIndex);
    noteTerritoryChange();
    return true;
}

bool Cellmosaic::CellSetTerritory(const std::vector<int>& cellIndices, int territoryIndex) {
    if (pending_.needGenerateMap) CheckGridChanges();
    // Unlike the call for one cell, this refuses an index that has no territory. Unknown cells in
    // the list are skipped.
    if (!ValidTerritoryIndex(territoryIndex)) return false;
    for (const int index : cellIndices) {
        Cell* cell = cellAt(index);
        if (cell && cell->territoryIndex != territoryIndex) moveToTerritory(*cell, territoryIndex);
    }
    // One request covers the whole list.
    noteTerritoryChange();
    return true;
}

void Cellmosaic::moveToTerritory(Cell& cell, int territoryIndex) {
    // The old territory must be looked up before the cell's index is overwritten.
    Territory* from = territoryAt(cell.territoryIndex);
    Territory* to = territoryAt(territoryIndex);
    if (from && std::erase(from->cells, &cell) > 0) from->isDirty = true;
    cell.territoryIndex = static_cast<std::int16_t>(territoryIndex);
    if (to) {
        to->cells.push_back(&cell);
        to->isDirty = true;
    }
    // Only what belongs to a territory is cut out of the one around it.
    if (allowTerritoriesInsideTerritories() && !(from && to)) markTerritoriesAround(cell, territories);
}

void Cellmosaic::noteTerritoryChange() {
    pending_.needUpdateTerritories = true;
    pending_.requestRedraw(RedrawType::IncrementalTerritories);
}

bool Cellmosaic::CellMerge(CellId cell1, CellId cell2) {
    // Adjacency is tested before anything is dereferenced. The next lines rely on both cells being
    // there.
    if (!CellIsAdjacentToCell(cell2.index, cell1.index)) return false;
    Cell& kept = *cellAt(cell1);
    const Cell& swallowed = *cellAt(cell2);
    std::optional<Geom::Polygon> merged =
        Geom::PolygonClipper(kept.region.polygon, swallowed.region.polygon).Compute(Geom::PolygonOp::UNION);
    // Nothing has been changed up to here, so a failed union leaves both cells as they were.
    if (!merged || merged->contours.empty()) return false;

    // Gathers the segments of both cells. The one between them is not on the merged outline, so
    // segmentsAlong leaves it out.
    Geom::SegmentList edges = kept.region.segments;
    edges.insert(edges.end(), swallowed.region.segments.begin(), swallowed.region.segments.end());
    kept.region.segments = segmentsAlong(merged->contours.front(), edges);
    // Moved only now, since the line above still reads the merged outline.
    kept.region.polygon = std::move(*merged);
    kept.region.isBox = false;
    // The plain midpoint of both centres, whatever the sizes of the cells.
    kept.center = (kept.center + swallowed.center) / 2.0f;
    CellUpdateBounds(kept);

    CellRemove(cell2);
    // Runs after the removal, so the kept cell takes over the neighbours without finding the
    // swallowed one among them.
    CellsUpdateNeighbours(cells);
    if (!territories.empty()) {
        FindTerritoryFrontiers();
        UpdateTerritoryBoundaries();
        territoryLookup_.invalidate();
    }
    if (cell1.index == pointer_.lastOver().cellIndex) pointer_.ClearLastOver();
    return true;
}

void Cellmosaic::CellRemove(CellId cell) {
    Cell* removed = cellAt(cell);
    if (!removed) return;
    // The highlight and the surface go first, while the cell is still in its slot.
    if (cell.index == cellHighlightedIndex()) highlight_.HideCellRegionHighlight();
    removed->region.DestroySurface();

    if (const Territory* territory = territoryAt(removed->territoryIndex)) {
        // Regions keep their own cell lists, which moveToTerritory does not touch. This has to
        // come before it, as it resets the index used to find the territory.
        for (const auto& region : territory->regions) std::erase(region->cells, removed);
    }
    moveToTerritory(*removed, -1);
    // The cell's own list is emptied and the old one walked, so the links are cut from both ends.
    for (Cell* neighbour : std::exchange(removed->neighbours, {})) std::erase(neighbour->neighbours, removed);
    // The tag may have passed to another cell since, whose entry must stay.
    if (CellGetWithTag(removed->tag) == removed) cellTagged_.erase(removed->tag);
    sortedCells_.clear();
    // The slot stays in place and empty, so the indices of other cells do not shift. The cell
    // itself is kept alive in removedCells_, so pointers to it still lead to an object.
    removedCells_.push_back(std::move(cells[cell.index]));

    pending_.needRefreshRouteMatrix = true;
    pending_.needUpdateTerritories = true;
    pending_.widenRedraw();
    if (cell.index == pointer_.lastOver().cellIndex) pointer_.ClearLastOver();
}

} // namespace Mosa
