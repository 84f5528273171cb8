#include "grid/cellmosaic.h"

#include "engine/core/random.h"
#include "grid/regular_layout.h"

#include <algorithm>

namespace Mosa {
namespace {

constexpr int kFewestCells = 2;
constexpr float kSmallestScale = 1e-4f;
constexpr float kSmallestHexagon = 1e-5f;
/// A regular hexagon from side to side, over the same from corner to corner.
constexpr float kHexagonAspect = 0.8660254f;
constexpr float kLeastStretch = 0.01f;
constexpr float kMostStretch = 10;

/// In the world. A grid lies turned on its terrain, so its height takes on the terrain's depth scale.
Vec2 quadSize(const Object& grid) {
    return {glm::length(grid.worldMatrix()[0]), glm::length(grid.worldMatrix()[1])};
}

Vec2 regularHexagonsScale(const Lattice& lattice, float width, Vec2 worldScale) {
    const Vec2 aspect = lattice.pointyTop ? Vec2{kHexagonAspect, 1} : Vec2{1, kHexagonAspect};
    Vec2 scale = lattice.spanInCells().vector2() * aspect * std::max(kSmallestHexagon, width / worldScale.x);
    scale.y *= std::clamp(worldScale.x / worldScale.y, kLeastStretch, kMostStretch);
    return scale;
}

} // namespace

void Cellmosaic::CreateCells() {
    engine::rng().reseed(seed());
    settings_.numCells = std::max({numTerritories(), kFewestCells, cellCount()});
    const float curvature = goodGridCurvature();

    cellsLattice_ = Lattice::of(settings_);
    cells = cellsLattice_.hasRowsAndColumns()
                ? createRegularCells(cellsLattice_, curvature)
                : irregularLayout_.createCells({numCells(), goodGridRelaxation(), curvature, voronoiSites(),
                                                voronoiSerializationData()});
    CellsFindNeighbours(cells);
    CellsUpdateBounds();
    pending_.recreateCells = false;
}

void Cellmosaic::discardCells() {
    cells.clear();
    removedCells_.clear();
    sortedCells_.clear();
    cellTagged_.clear();
    pending_.needRefreshRouteMatrix = true;
    pending_.recreateCells = true;
}

void Cellmosaic::VoronoiSerializeData() {
    if (const auto bake = irregularLayout_.bake(); !bake.empty()) setVoronoiSerializationData(bake);
}

void Cellmosaic::CellUpdateBounds(Cell& cell) const {
    Region& region = cell.region;
    if (region.polygon.contours.empty()) return;
    region.polygon.contours.front().GetVector2Points(gridCenter(), gridScale(), region.points);
    region.UpdateBounds();
    cell.scaledCenter = GetScaledVector(cell.center);
    sortedCells_.clear();
}

void Cellmosaic::CellsUpdateBounds() {
    for (const auto& cell : cells) {
        if (cell) CellUpdateBounds(*cell);
    }
}

void Cellmosaic::ComputeGridScale() {
    const Vec2 worldScale = quadSize(*object());
    // For the cells that are to be made.
    const Lattice planned = Lattice::of(settings_);
    Vec2 scale = gridScale();
    if (regularHexagons() && planned.isHexagonal())
        scale = regularHexagonsScale(planned, regularHexagonsWidth(), worldScale);
    scale = glm::max(scale, kSmallestScale);

    settings_.cellSize = worldScale * scale / Vec2{columnCount(), rowCount()};
    // Cells that are kept must follow, or hit tests and borders would each see another grid.
    if (std::exchange(settings_.gridScale, scale) != scale) rescale();
}

void Cellmosaic::SetScaleByCellSize() {
    Lattice flatTopped = Lattice::of(settings_);
    flatTopped.pointyTop = false;
    if (!flatTopped.hasRowsAndColumns()) return;
    const Vec2 scale = cellSize() * flatTopped.spanInCells().vector2() / quadSize(*object());
    // The cells of the old shape stretch to it until the new ones are made.
    if (std::exchange(settings_.gridScale, scale) != scale) rescale();
}

std::vector<Cell*> Cellmosaic::liveCells() const {
    std::vector<Cell*> live;
    live.reserve(cells.size());
    for (const auto& cell : cells) {
        if (cell) live.push_back(cell.get());
    }
    return live;
}

} // namespace Mosa
