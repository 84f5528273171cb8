/*
 * Decides which cells the grid's rules let show, by the mask, the territories and the terrain.
 * Each reload reads its mask first and then calls `refilter`, which judges every cell anew and
 * asks for a full redraw with the territories made again. The verdict goes into `visibleByRules`,
 * apart from the user's own `visibleSelf`.
 */
#include "grid/cellmosaic.h"

#include <algorithm>
#include <cmath>

namespace Mosa {
namespace {

/// Just above the y of a level normal, so that a limit of 0 hides even level ground.
constexpr float kLevelNormal = 1.00001f;

} // namespace

void Cellmosaic::ReloadGridMask() {
    ReadMaskContents();
    refilter();
    createTerritoriesFromTexture();
}

void Cellmosaic::ReloadFlatMask() {
    ReadFlatMaskContents();
    refilter();
}

void Cellmosaic::refilter() {
    CellsApplyVisibilityFilters();
    pending_.recreateTerritories = true;
    pending_.requestRedraw(RedrawType::Full);
    Redraw();
}

void Cellmosaic::ReadMaskContents() {
    mask_.read(gridMask(), "Mask texture is not readable. Check import settings.");
}

void Cellmosaic::ReadFlatMaskContents() {
    flatMask_.read(gridFlatMask(), "Flat mask texture is not readable. Check import settings.");
}

void Cellmosaic::CellsApplyVisibilityFilters() {
    for (const auto& cell : cells) {
        if (!cell) continue;
        cell->region.isFlat = cellsFlat() && (!flatMask_.isUsable() || flatMask_.covers(cell->scaledCenter));
        // A cell that the user has hidden is put to no test but the mask's.
        cell->visibleByRules =
            passesGridMask(*cell) &&
            (!cell->visibleSelf || (passesTerritoryFilter(*cell) && passesTerrainFilters(*cell)));
    }
    pending_.needRefreshRouteMatrix = true;
    pointer_.ClearLastOver();
}

bool Cellmosaic::passesGridMask(const Cell& cell) const {
    if (!mask_.isUsable()) return true;
    const auto isCovered = [this](Vec2 point) {
        // With `gridMaskUseScale` the grid's scale is taken off the point, so the mask stretches
        // along with the grid.
        return mask_.covers(gridMaskUseScale() ? GetUnscaledVector(point) : point);
    };
    // Counts corners, not area: with a required count of 3, a cell with two corners on the mask is
    // hidden.
    return std::ranges::count_if(cell.region.points, isCovered) >= gridMaskInsideCount();
}

bool Cellmosaic::passesTerritoryFilter(const Cell& cell) const {
    // Cells outside any territory pass, but an index for which no territory is found fails below.
    if (!territoriesHideNeutralCells() || territories.empty() || cell.territoryIndex < 0) return true;
    const Territory* territory = territoryAt(cell.territoryIndex);
    return territory && territory->visible();
}

bool Cellmosaic::passesTerrainFilters(const Cell& cell) const {
    if (!terrain_) return true;
    const Vec2 onTerrain = cell.scaledCenter + 0.5f;
    // The clamp leaves the slope untested where the centre lies off the terrain. With a limit of
    // 0.3, a normal whose y is 0.6 gives about 0.4 and hides the cell, while 0.8 gives about 0.2
    // and passes. A limit of 1 turns the test off.
    if (cellsMaxSlope() < 1 && onTerrain == glm::clamp(onTerrain, 0.0f, 1.0f) &&
        cellsMaxSlope() < kLevelNormal - std::abs(CellGetNormal(cell.index).y))
        return false;

    const auto altitudeOf = [this](Vec2 point) { return GetWorldSpacePosition(point).y; };
    // Zero means no limit here and in the next line.
    if (cellsMinimumAltitude() != 0 && altitudeOf(cell.scaledCenter) < cellsMinimumAltitude()) return false;
    if (cellsMaximumAltitude() != 0 && altitudeOf(cell.scaledCenter) > cellsMaximumAltitude()) return false;

    if (cellsMaxHeightDifference() <= 0 || cell.region.points.empty()) return true;
    // `minmax` needs at least one point, which the line above ensures. It compares altitudes but
    // returns the points, so the altitudes are worked out again below.
    const auto [lowest, highest] = std::ranges::minmax(cell.region.points, {}, altitudeOf);
    return altitudeOf(highest) - altitudeOf(lowest) <= cellsMaxHeightDifference();
}

} // namespace Mosa
