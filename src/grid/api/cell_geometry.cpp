/*
 * Answers geometric questions about one cell at a time: where it lies, which way the ground faces
 * there, its rectangle and corners, and how much of the viewport it spans. Stored cell data lies
 * in the grid's local plane, and GetWorldSpacePosition carries it into the world. An index that
 * names no cell gives a default value, which a caller can't tell from a real zero.
 */
#include "grid/cellmosaic.h"

#include "engine/render/camera.h"

namespace Mosa {

Vec3 Cellmosaic::CellGetPosition(CellId cell, bool worldSpace, float elevation) const {
    const Cell* found = cellAt(cell);
    if (!found) return {};
    // The elevation only counts in world space; the local result lies in the grid plane with z at
    // 0.
    return worldSpace ? GetWorldSpacePosition(found->scaledCenter, elevation) : Vec3{found->scaledCenter, 0};
}

Vec3 Cellmosaic::CellGetCentroid(int cellIndex) const {
    const Cell* cell = cellAt(cellIndex);
    return cell ? GetWorldSpacePosition(cell->GetCentroid()) : Vec3{};
}

Vec3 Cellmosaic::CellGetNormal(int cellIndex) const {
    const Cell* cell = cellAt(cellIndex);
    if (!cell || !terrain_) return {};
    // Local coordinates are centred on the grid, so half a unit moves them to the terrain's own
    // range: a centre at (-0.25, 0.1) is sampled at (0.25, 0.6).
    return terrain_->GetInterpolatedNormal(cell->scaledCenter.x + 0.5f, cell->scaledCenter.y + 0.5f);
}

Rect Cellmosaic::CellGetRect(int cellIndex) const {
    const Cell* cell = cellAt(cellIndex);
    return cell ? cell->region.rect2D : Rect{};
}

Bounds Cellmosaic::CellGetRectWorldSpace(int cellIndex) const {
    if (!ValidCellIndex(cellIndex)) return {};
    const Rect rect = CellGetRect(cellIndex);
    return {GetWorldSpacePosition(rect.min()), GetWorldSpacePosition(rect.max())};
}

Vec2 Cellmosaic::CellGetViewportSize(int cellIndex) const {
    if (!ValidCellIndex(cellIndex) || !cameraMain) return {};
    const Vec3 forward = object()->forward();
    // Signed distance of the camera from the grid plane, positive on the side that forward points
    // to.
    const float height = glm::dot(cameraMain->object()->position() - object()->position(), forward);
    // The measuring eye stands straight over the cell at the camera's distance, so the size
    // doesn't depend on where the camera looks or how far to the side it is.
    const Vec3 eye = CellGetPosition(cellIndex) + forward * height;
    // The eye must look back at the plane from whichever side it is on, or the cell would lie
    // behind it.
    const engine::Quat toView = glm::inverse(engine::lookRotation(height > 0 ? -forward : forward));

    const auto onViewport = [&](Vec2 corner) {
        const Vec3 seen = toView * (object()->toWorld({corner, 0}) - eye);
        return Vec2{seen} / (2.0f * cameraMain->halfExtents(seen.z));
    };
    const Rect rect = CellGetRect(cellIndex);
    return glm::abs(onViewport(rect.max()) - onViewport(rect.min()));
}

int Cellmosaic::CellGetVertexCount(int cellIndex) const {
    const Cell* cell = cellAt(cellIndex);
    return cell ? engine::countOf(cell->region.points) : 0;
}

Vec3 Cellmosaic::CellGetVertexPosition(int cellIndex, int vertexIndex) const {
    // A missing cell counts as having no vertices, so this test rejects it too and the dereference
    // below never meets null.
    if (vertexIndex < 0 || vertexIndex >= CellGetVertexCount(cellIndex)) return {};
    return GetWorldSpacePosition(cellAt(cellIndex)->region.points[vertexIndex]);
}

} // namespace Mosa
