/*
 * Sets the shape of the grid: its topology, counts, layout, masks, territories and cell filters.
 * Many changes only queue a new map, so several can be made before one regeneration; the row and
 * column setters run the check at once. A new cell size or hexagon width first applies a scale
 * step, because the later work builds on it. The cell filters send no notice.
 */
#include "grid/grid_properties.h"

#include "engine/core/log.h"
#include "grid/settings/change_rule.h"

#include <algorithm>

namespace Mosa {
namespace {

// Lower limit for rows, columns and irregular cells when a setter changes them.
constexpr int kMinCount = 2;
constexpr int kMaxIrregularCells = 20'000;

int clampedSide(int count) {
    return std::clamp(count, kMinCount, MAX_ROWS_OR_COLUMNS);
}

int clampedTerritoryCount(int count) {
    return std::clamp(count, 0, MAX_TERRITORIES);
}

/// Below a setter's range, a count given at creation is kept as long as it is not negative.
void bringWithin(int& count, int top) {
    // A row count of 1 stays 1 here, where `setRowCount(1)` stores 2; -3 becomes 0.
    count = std::clamp(count, 0, top);
}

} // namespace

// Works on its own copy and returns it, so the caller's settings stay as they were. Territories
// get the same limits as in their setters.
GridSettings GridProperties::withCountsInRange(GridSettings settings) {
    bringWithin(settings.rowCount, MAX_ROWS_OR_COLUMNS);
    bringWithin(settings.columnCount, MAX_ROWS_OR_COLUMNS);
    bringWithin(settings.numCells, kMaxIrregularCells);
    settings.numTerritories = clampedTerritoryCount(settings.numTerritories);
    return settings;
}

int GridProperties::cellCount() const {
    // Irregular grids have a count of their own; the others multiply, so 8 rows and 14 columns
    // give 112.
    return gridTopology() == GRID_TOPOLOGY::Irregular ? numCells() : rowCount() * columnCount();
}

// Nothing is compared here, so equal dimensions still queue a new map. Scaling comes after both
// counts are stored, so that it works with the new ones.
void GridProperties::SetDimensions(int rows, int columns, bool keepCellSize) {
    settings_.rowCount = clampedSide(rows);
    settings_.columnCount = clampedSide(columns);
    if (keepCellSize) apply(Change::ScaleByCellSize);
    commit(Change::RegenerateLater, Notify::Before);
}

void GridProperties::SetNumTerritories(int count, bool preserveCells) {
    if (!store(settings_.numTerritories, count, clampedTerritoryCount(count))) return;
    // Preserving the cells regenerates the territories within this call; otherwise the whole map
    // waits for the next check.
    commit(preserveCells ? Change::RegenerateTerritories : Change::RegenerateLater, Notify::Before);
}

void GridProperties::setGridTopology(GRID_TOPOLOGY value) {
    change(settings_.gridTopology, value, Change::RegenerateLater, Notify::After);
}

void GridProperties::setNumCells(int value) {
    if (store(settings_.numCells, value, std::clamp(value, kMinCount, kMaxIrregularCells)))
        commit(Change::RegenerateLater, Notify::After);
}

void GridProperties::setRowCount(int value) {
    // Setting rows and then columns runs the regeneration check twice; `SetDimensions` stores both
    // and queues one.
    if (store(settings_.rowCount, value, clampedSide(value))) commit(Change::RegenerateNow, Notify::Before);
}

void GridProperties::setColumnCount(int value) {
    if (store(settings_.columnCount, value, clampedSide(value)))
        commit(Change::RegenerateNow, Notify::Before);
}

void GridProperties::setSeed(int value) {
    // Tested by hand instead of through `change`, so that the message is logged only for a new
    // seed.
    if (!store(settings_.seed, value)) return;
    engine::logInfo("need to gen a map = True");
    commit(Change::RegenerateLater, Notify::After);
}

void GridProperties::setEvenLayout(bool value) {
    change(settings_.evenLayout, value, Change::RegenerateLater, Notify::Before);
}

void GridProperties::setPointyTopHexagons(bool value) {
    change(settings_.pointyTopHexagons, value, Change::RegenerateLater, Notify::Before);
}

void GridProperties::setRegularHexagons(bool value) {
    change(settings_.regularHexagons, value, Change::RescaleAndRebuild, Notify::Before);
}

void GridProperties::setRegularHexagonsWidth(float value) {
    if (!store(settings_.regularHexagonsWidth, value)) return;
    // The scale is computed before the cells are rescaled and rebuilt, so that both work from the
    // new width.
    apply(Change::ComputeGridScale);
    commit(Change::RescaleAndRebuild, Notify::Before);
}

void GridProperties::setGridRelaxation(int value) {
    change(settings_.gridRelaxation, value, Change::RegenerateLater, Notify::After);
}

void GridProperties::setGridCurvature(float value) {
    change(settings_.gridCurvature, value, Change::RegenerateLater, Notify::After);
}

void GridProperties::setCellSize(Vec2 value) {
    if (!store(settings_.cellSize, value)) return;
    apply(Change::ScaleByCellSize);
    commit(Change::RegenerateLater, Notify::Before);
}

void GridProperties::setVoronoiSites(const std::vector<Vec2>& value) {
    // Lists are compared by exact equality, element by element: the tolerance for single vectors
    // does not reach inside.
    change(settings_.voronoiSites, value, Change::RegenerateLater, Notify::Never);
}

void GridProperties::setVoronoiSerializationData(const std::vector<std::uint8_t>& value) {
    change(settings_.voronoiSerializationData, value, Change::Stored, Notify::After);
}

void GridProperties::setNumTerritories(int value) {
    // Unlike `SetNumTerritories`, this has no way to keep the cells: an accepted count queues the
    // whole map.
    if (store(settings_.numTerritories, value, clampedTerritoryCount(value)))
        commit(Change::RegenerateLater, Notify::After);
}

void GridProperties::setTerritoriesHideNeutralCells(bool value) {
    change(settings_.territoriesHideNeutralCells, value, Change::Rebuild, Notify::After);
}

void GridProperties::setAllowTerritoriesInsideTerritories(bool value) {
    change(settings_.allowTerritoriesInsideTerritories, value, Change::Stored, Notify::After);
}

void GridProperties::setTerritoriesIgnoreHiddenCells(bool value) {
    change(settings_.territoriesIgnoreHiddenCells, value, Change::Stored, Notify::After);
}

void GridProperties::setGridMask(const TexturePtr& value) {
    change(settings_.gridMask, value, Change::ReloadGridMask, Notify::Before);
}

void GridProperties::setGridMaskUseScale(bool value) {
    change(settings_.gridMaskUseScale, value, Change::Redraw, Notify::Before);
}

void GridProperties::setGridMaskInsideCount(int value) {
    // Clamped before the comparison, so asking for 0 when 1 is stored changes nothing, unlike the
    // counts above.
    change(settings_.gridMaskInsideCount, std::max(value, 1), Change::Redraw, Notify::Before);
}

void GridProperties::setGridFlatMask(const TexturePtr& value) {
    change(settings_.gridFlatMask, value, Change::ReloadFlatMask, Notify::Before);
}

void GridProperties::setCellsFlat(bool value) {
    change(settings_.cellsFlat, value, Change::QueueFullRedraw, Notify::Never);
}

void GridProperties::setCellsMaxSlope(float value) {
    change(settings_.cellsMaxSlope, value, Change::RefilterLater, Notify::Never);
}

void GridProperties::setCellsMaxHeightDifference(float value) {
    // A negative limit is stored as 0. Asking for -1 again still differs from 0 and so queues the
    // work again.
    if (store(settings_.cellsMaxHeightDifference, value, std::max(value, 0.0f)))
        commit(Change::RefilterLater, Notify::Never);
}

void GridProperties::setCellsMinimumAltitude(float value) {
    // Altitude limits redraw at once, where slope and height difference only set flags for later.
    change(settings_.cellsMinimumAltitude, value, Change::RefilterNow, Notify::Never);
}

void GridProperties::setCellsMaximumAltitude(float value) {
    change(settings_.cellsMaximumAltitude, value, Change::RefilterNow, Notify::Never);
}

void GridProperties::setCellsMinimumAltitudeClampVertices(bool value) {
    change(settings_.cellsMinimumAltitudeClampVertices, value, Change::RefilterNow, Notify::Never);
}

void GridProperties::setCellsMaximumAltitudeClampVertices(bool value) {
    change(settings_.cellsMaximumAltitudeClampVertices, value, Change::RefilterNow, Notify::Never);
}

} // namespace Mosa
