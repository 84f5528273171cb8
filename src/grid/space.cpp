/*
 * Converts grid-local points to the world, measures the grid and snaps positions to its cells. The
 * local x-y plane holds the grid; the object's transform takes it to the world, and on a terrain
 * the sampled height is added there. Snapping works in local space, so `SnapToCell` converts world
 * input first and its result back, and `SetGridCenterWorldPosition` can use it before moving the
 * grid.
 */
#include "grid/cellmosaic.h"

#include "grid/fast_math.h"

#include <cmath>

namespace Mosa {
namespace {

constexpr int kSnapDecimals = 6;
constexpr float kThinnestBounds = 0.0001f;

Vec2 snapToBoxes(Vec2 point, const Lattice& lattice, const GridSettings& grid, bool toCenter) {
    const engine::Vec2i counts{lattice.columns, lattice.rows};
    // Four columns over a width of 1, centred on 0, are 0.25 wide: x = 0.3 is 1.2 cells, which
    // becomes 1.5, or 0.375, for a centre, and 1, or 0.25, for a corner.
    const Vec2 cellSize = grid.gridScale / Vec2{counts};
    Vec2 inCells = (point - grid.gridCenter) / cellSize;
    for (const int axis : {0, 1}) {
        // With an even count the grid's own centre is a corner, so the cells' centres lie at the halves.
        const bool toHalves = toCenter && counts[axis] % 2 == 0;
        inCells[axis] = toHalves ? std::floor(inCells[axis]) + 0.5f : std::floor(inCells[axis] + 0.5f);
    }
    return inCells * cellSize + grid.gridCenter;
}

Vec2 snapToHexagons(Vec2 point, const Lattice& lattice, const GridSettings& grid) {
    Lattice flatTopped = lattice;
    flatTopped.pointyTop = false;
    const Vec2 cellSize = grid.gridScale / flatTopped.spanInCells().vector2();
    const Vec2 inCells = glm::floor(point * Vec2{lattice.columns, lattice.rows} / grid.gridScale);
    const float drop = flatTopped.isOffset(FastMath::wrapToInt(inCells.x)) ? 0 : 0.5f;
    return Vec2{inCells.x * Lattice::kHexagonPitch, inCells.y - drop} * cellSize;
}

} // namespace

Vec3 Cellmosaic::GetWorldSpacePosition(Vec2 localPosition, float elevation) const {
    if (!terrain_) return object()->toWorld({localPosition, -elevation});
    // The terrain is sampled at a world position, so the point is converted before height and
    // elevation are added.
    Vec3 position = object()->toWorld({localPosition, 0});
    position.y +=
        terrain_->SampleInterpolatedHeight(position) * terrain_->sceneObject()->worldScale().y + elevation;
    return position;
}

Rect Cellmosaic::GetRect(bool worldSpace) const {
    if (!worldSpace) return Rect::between(GetScaledVector(Vec2{-0.5f}), GetScaledVector(Vec2{0.5f}));
    const Rect local = GetRect(false);
    return Rect::between(object()->toWorld({local.min(), 0}), object()->toWorld({local.max(), 0}));
}

Bounds Cellmosaic::bounds() const {
    const Rect local = GetRect(false);
    const Bounds corners{object()->toWorld({local.min(), 0}), object()->toWorld({local.max(), 0})};
    Vec3 size = corners.size();
    // A grid that lies level would otherwise give a box without thickness.
    if (size.y <= 0) size.y = kThinnestBounds;
    return Bounds::around(corners.center(), size);
}

bool Cellmosaic::Contains(Vec3 position) const {
    const Bounds box = bounds();
    return position.x >= box.min.x && position.x <= box.max.x && position.z >= box.min.z &&
           position.z <= box.max.z;
}

Vec3 Cellmosaic::SnapToCell(Vec3 position, bool worldSpace, bool snapToCenter) const {
    if (worldSpace) position = object()->toLocal(position);
    // Conversion noise just below a border, such as 0.24999998 for 0.25, would make the floor pick
    // the cell before.
    const Vec2 point{FastMath::Round(position.x, kSnapDecimals), FastMath::Round(position.y, kSnapDecimals)};

    // Stands when the other layouts, or hexagons snapped to centres, have no cell at the point.
    Vec3 snapped{point, position.z};
    if (const Lattice grid = lattice(); grid.isBox())
        snapped = {snapToBoxes(point, grid, settings_, snapToCenter), position.z};
    else if (grid.isHexagonal() && !snapToCenter)
        snapped = {snapToHexagons(point, grid, settings_), position.z};
    else if (const Cell* cell = GetCellAtLocalPoint(point))
        snapped = {cell->scaledCenter, 0};
    return worldSpace ? object()->toWorld(snapped) : snapped;
}

void Cellmosaic::SetGridCenterWorldPosition(Vec3 position, bool snapToGrid) {
    if (snapToGrid) position = SnapToCell(position, true, false);
    // On a terrain the grid's centre setting moves and the object stays where it is.
    if (terrain_)
        setGridCenter(terrain_->GetLocalPoint(terrainObject(), position));
    else
        object()->setPosition(position);
}

Vec3 Cellmosaic::terrainCenter() const {
    if (!terrain_) return {};
    return terrain_->sceneObject()->position() +
           Vec3{terrainFit_.terrainWidth, 0, terrainFit_.terrainDepth} / 2.0f;
}

} // namespace Mosa
