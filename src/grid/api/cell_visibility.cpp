/*
 * Shows and hides cells, singly or by area, and switches their borders. The area calls form a
 * chain: an object gives its collider or else its renderer, that gives world bounds, and the
 * bounds are projected to a local rectangle whose cells get the flag. Nothing is redrawn at once;
 * the calls set flags and note the pending work, except RedrawCells, which draws a given list
 * directly.
 */
#include "grid/cellmosaic.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

#include <algorithm>

namespace Mosa {
namespace {

/// Just inside the unit square, so that a clamped corner still lies on a cell.
constexpr float kInnerEdge = 0.4999f;

} // namespace

void Cellmosaic::CellSetVisible(int cellIndex, bool visible, bool excludeFromAnyTerritory) {
    Cell* cell = cellAt(cellIndex);
    // An unchanged state ends the call here, before any change of territory or request to redraw.
    if (!cell || cell->visible() == visible) return;
    cell->visibleSelf = visible;
    if (excludeFromAnyTerritory && cell->territoryIndex >= 0) {
        // Out of the territory's list as well, or it would still count the cell as its own.
        moveToTerritory(*cell, -1);
        pending_.needUpdateTerritories = true;
    }
    noteVisibilityChange();
    // The pointer must not go on naming a cell whose state has just changed under it.
    if (cellIndex == pointer_.lastOver().cellIndex) pointer_.ClearLastOver();
}

bool Cellmosaic::ToggleCellsVisibility(Rect rect, bool visible, bool worldSpace) {
    // The corners are taken as world points at z 0 and come back here as a local rectangle once
    // they are projected.
    if (worldSpace) return CellSetVisible(Bounds{{rect.min(), 0}, {rect.max(), 0}}, visible);
    if (cells.empty()) return false;
    // Both corners have to hit a cell below, so a rectangle that reaches past the grid is first
    // cut back to just inside its edge.
    const Vec2 min = glm::max(rect.min(), GetScaledVector(Vec2{-kInnerEdge}));
    const Vec2 max = glm::min(rect.max(), GetScaledVector(Vec2{kInnerEdge}));

    if (lattice().hasRowsAndColumns()) {
        const Cell* first = GetCellAtLocalPoint(min);
        const Cell* last = GetCellAtLocalPoint(max);
        if (!first || !last) return false;
        // The corner cells only span the range, in whichever order their rows and columns come.
        // Cells at row 5, column 2 and row 2, column 6 give rows 2 to 5 and columns 2 to 6, 20
        // cells in all.
        const auto [bottom, top] = std::minmax(first->row, last->row);
        const auto [left, right] = std::minmax(first->column, last->column);
        for (int row = bottom; row <= top; ++row) {
            for (int column = left; column <= right; ++column) {
                if (Cell* cell = CellGetAtPosition(column, row)) cell->visibleSelf = visible;
            }
        }
    } else if (min.x <= max.x && min.y <= max.y) {
        // Without rows to walk, the cells come from an area search. A rectangle wholly outside the
        // grid never gets here, since the clamping leaves its minimum above its maximum.
        std::vector<int> inside;
        CellGetInArea(min, max, inside);
        for (const int index : inside) cells[index]->visibleSelf = visible;
    }
    noteVisibilityChange();
    pointer_.ClearLastOver();
    return true;
}

// Both corners must project onto the grid, or nothing changes and the result is false. Their order
// is sorted per axis, because a turned grid can swap which one is smaller.
bool Cellmosaic::CellSetVisible(const Bounds& worldBounds, bool visible) {
    const std::optional<Vec3> from = GetLocalHitFromWorldPosition(worldBounds.min);
    const std::optional<Vec3> to = GetLocalHitFromWorldPosition(worldBounds.max);
    return from && to &&
           ToggleCellsVisibility(Rect::between(glm::min(*from, *to), glm::max(*from, *to)), visible);
}

bool Cellmosaic::CellSetVisible(Ref<engine::Collider> collider, bool visible) {
    return collider && CellSetVisible(collider->bounds(), visible);
}

bool Cellmosaic::CellSetVisible(Ref<engine::MeshRenderer> renderer, bool visible) {
    return renderer && CellSetVisible(renderer->bounds(), visible);
}

bool Cellmosaic::CellSetVisible(Ref<Object> cover, bool visible) {
    if (!cover) return false;
    // The collider decides if there is one, even when a renderer is present as well.
    if (const auto collider = cover->get<engine::Collider>()) return CellSetVisible(collider, visible);
    return CellSetVisible(cover->get<engine::MeshRenderer>(), visible);
}

// Visibility affects routes and the cell mesh as well as the picture, so the three are marked
// together.
void Cellmosaic::noteVisibilityChange() {
    pending_.needRefreshRouteMatrix = true;
    pending_.refreshCellMesh = true;
    pending_.requestRedraw(RedrawType::Full);
}

void Cellmosaic::CellSetBorderVisible(int cellIndex, bool visible) {
    Cell* cell = cellAt(cellIndex);
    if (!cell) return;
    cell->borderVisible = visible;
    // A border changes only what is drawn, so routes are left alone.
    pending_.requestRedraw(RedrawType::Full);
}

bool Cellmosaic::CellHasBorderVisible(int cellIndex) const {
    const Cell* cell = cellAt(cellIndex);
    return cell && cell->borderVisible;
}

// Draws just the given cells, which must still belong to the current grid.
void Cellmosaic::RedrawCells(std::span<Cell* const> shown) {
    // Not if that would regenerate, which ends the cells that the caller has listed.
    if (!pending_.needGenerateMap) finishPainting();
    GenerateCellsMeshData(shown);
    DrawCellBorders();
}

} // namespace Mosa
