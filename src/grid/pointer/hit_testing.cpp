/*
 * Turns pointer rays and world positions into points in the grid's local space, and those points
 * into cells and territories. A ray goes through `localHitOf`, which asks `hitOf` for the surface
 * struck, drops the hit if something blocks it, and over terrain may fall back to the grid's
 * plane. `GetCellAtLocalPoint` then computes the likely cells on a full lattice and searches a
 * list otherwise. The enter and exit methods keep `pointer_.mouseIsOver` in step with what the
 * pointer's ray strikes.
 */
#include "grid/cellmosaic.h"

#include "engine/physics/collider.h"
#include "engine/platform/display.h"
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

namespace Mosa {
namespace {

/// How far above a position the search for the terrain under it starts.
constexpr float kTerrainProbeHeight = 100;
/// A ray that nears a plane more slowly than this runs along it, but for rounding.
constexpr float kParallel = 1e-6f;

// The grid's local quad runs from -0.5 to 0.5 on both axes, edges included. The depth is not
// tested.
std::optional<Vec3> ifOnQuad(Vec3 local) {
    if (std::abs(local.x) <= 0.5f && std::abs(local.y) <= 0.5f) return local;
    return std::nullopt;
}

bool holds(const Cell* cell, Vec2 point) {
    return cell && !cell->region.points.empty() && cell->region.Contains(point.x, point.y);
}

// Where regions overlap, the order of the list decides, which is why `sortedCells` puts small
// cells first.
Cell* firstThatHolds(const std::vector<Cell*>& cells, Vec2 point) {
    const auto found = std::ranges::find_if(cells, [&](const Cell* cell) { return holds(cell, point); });
    return found == cells.end() ? nullptr : *found;
}

} // namespace

void Cellmosaic::onPointerEnter(const engine::PointerEvent&) {
    PointerEnters();
}

void Cellmosaic::onPointerExit(const engine::PointerEvent&) {
    // Something may only have come between the pointer and the grid.
    if (!pointerRayHits(false)) PointerExits();
}

void Cellmosaic::PointerEnters() {
    pointer_.mouseIsOver = true;
    pointer_.ClearLastOver();
}

void Cellmosaic::PointerExits() {
    pointer_.mouseIsOver = false;
    pointer_.ClearLastOver();
}

bool Cellmosaic::CheckMouseIsOver() {
    const bool isOver = pointerRayHits(true);
    // Only a change of state is passed on, since both calls also clear what the pointer was last
    // over.
    if (isOver != pointer_.mouseIsOver) isOver ? PointerEnters() : PointerExits();
    return isOver;
}

bool Cellmosaic::CheckRay(const Ray& ray) {
    return pointer_.hover(localHitOf(ray));
}

Ref<Object> Cellmosaic::HighlightCellRegion(int cellIndex, bool refreshGeometry) {
    return highlight_.HighlightCellRegion(cellIndex, refreshGeometry);
}

Ref<Object> Cellmosaic::HighlightTerritoryRegion(int territoryIndex, bool refreshGeometry, int regionIndex) {
    return highlight_.HighlightTerritoryRegion({territoryIndex, regionIndex}, refreshGeometry);
}

void Cellmosaic::HideHighlightedObject(Ref<Object> surface) {
    // A surface that is no longer the highlighted one must not disturb the present highlight.
    if (surface != highlightedObj()) return;
    highlight_.forget();
    pointer_.forgetTerritory();
    pointer_.ClearLastOver();
}

std::optional<Ray> Cellmosaic::pointerRay() const {
    if (!cameraMain || !input) return std::nullopt;
    const Vec2 position = input->mousePosition();
    // Clamping changes a position only if it lies off the screen: an x of -1 becomes 0, differs,
    // and gives no ray. The edges themselves count as inside.
    if (position != glm::clamp(position, Vec2{0}, engine::screenSize())) return std::nullopt;
    return cameraMain->screenRay(position);
}

std::optional<Vec3> Cellmosaic::GetLocalHitFromMousePos() const {
    const std::optional<Ray> ray = pointerRay();
    return ray ? localHitOf(*ray) : std::nullopt;
}

std::optional<Vec3> Cellmosaic::localHitOf(const Ray& ray) const {
    const std::optional<engine::RayHit> hit = hitOf(ray);
    // Without a main camera there is no far limit, and a hit at any distance counts.
    if (hit && (!cameraMain || hit->distance <= cameraMain->farClip)) {
        if (IsRayBlocked(ray, hit->distance)) return std::nullopt;
        return object()->toLocal(hit->point);
    }
    // Reached when nothing was struck or the hit lies beyond the far plane. With no terrain that
    // is a miss. With one, the plane of the grid is tried, provided that no blocker lies anywhere
    // along the ray.
    if (!terrain_ || IsRayBlocked(ray, engine::kEndless)) return std::nullopt;
    return GetBaseLocalHitFromMousePos(ray);
}

std::optional<engine::RayHit> Cellmosaic::hitOf(const Ray& ray) const {
    if (!terrain_) {
        // This runs every frame, so the scene's other colliders are not asked.
        const auto own = sibling<engine::Collider>();
        // A zero direction has to be caught before `normalize`, which would divide by its length.
        if (!own || !own->isActive() || ray.direction == Vec3{}) return std::nullopt;
        return own->intersect({ray.origin, glm::normalize(ray.direction)});
    }
    for (const engine::RayHit& hit : engine::raycastAll(ray)) {
        // Terrain closer than the minimum distance is passed over, and the loop goes on to the
        // hits after it.
        if (terrain_->Contains(hit.collider->object()) && hit.distance >= highlightMinimumTerrainDistance())
            return hit;
    }
    return std::nullopt;
}

std::optional<Vec3> Cellmosaic::GetBaseLocalHitFromMousePos(const Ray& ray) const {
    const std::optional<Vec3> hit = localHitOnPlane(ray);
    return hit ? ifOnQuad(*hit) : std::nullopt;
}

std::optional<Vec3> Cellmosaic::localHitOnPlane(const Ray& ray) const {
    const Vec3 normal = object()->forward();
    const float approach = glm::dot(ray.direction, normal);
    if (std::abs(approach) < kParallel) return std::nullopt;
    // `approach` is how far the ray nears the plane for each unit of its length. A plane 10 away
    // along the normal, neared at 0.5, is met at 10 / 0.5 = 20. A result of 0 or less lies at or
    // behind the origin.
    const float distance = glm::dot(object()->position() - ray.origin, normal) / approach;
    if (distance <= 0) return std::nullopt;
    return object()->toLocal(ray.at(distance));
}

bool Cellmosaic::IsRayBlocked(const Ray& ray, float maxDistance) const {
    // The grid's own layer is taken out so that it cannot block itself: a mask of 0b101 with the
    // grid on layer 2 leaves 0b001. An empty mask saves the raycast.
    const LayerMask blockers = blockingMask() & ~(1u << object()->layer);
    return blockers != 0 && engine::raycast(ray, maxDistance, blockers);
}

bool Cellmosaic::pointerRayHits(bool includeTerrain) const {
    const std::optional<Ray> ray = pointerRay();
    // All hits along the ray are looked at, not just the first, so an object in front does not
    // hide the grid here.
    return ray && std::ranges::any_of(engine::raycastAll(*ray), [&](const engine::RayHit& hit) {
               const Ref<Object> target = hit.collider->object();
               return target == object() ||
                      (includeTerrain && terrain_ && terrain_->includesSceneObject(target));
           });
}

std::optional<Vec3> Cellmosaic::GetLocalHitFromWorldPosition(Vec3 position) const {
    // Without terrain the point may lie outside the quad. Only the fallback at the end, for a
    // probe that misses the terrain, tests for that.
    if (!terrain_) return object()->toLocal(position);
    const Vec3 down = object()->forward();
    for (const engine::RayHit& hit : engine::raycastAll({position - down * kTerrainProbeHeight, down})) {
        if (hit.collider->object() == terrain_->sceneObject()) return object()->toLocal(hit.point);
    }
    return ifOnQuad(object()->toLocal(position));
}

Cell* Cellmosaic::GetCellAtLocalPoint(Vec2 point, int territoryIndex) const {
    // On a full lattice `territoryIndex` is not looked at. Elsewhere a negative one means all
    // cells, and an unknown one gives null.
    if (isFullLattice()) return searchLattice(point);
    if (territoryIndex < 0) return firstThatHolds(sortedCells(), point);
    const Territory* territory = territoryAt(territoryIndex);
    return territory ? firstThatHolds(territory->cells, point) : nullptr;
}

bool Cellmosaic::isFullLattice() const {
    const Lattice grid = lattice();
    // `searchLattice` computes indices from rows and columns, so it may be used only while no cell
    // is missing from that order.
    return grid.hasRowsAndColumns() && removedCells_.empty() &&
           engine::countOf(cells) == grid.rows * grid.columns;
}

/// Hexagons and curved edges stray from the plain division into rows and columns by less than one cell.
Cell* Cellmosaic::searchLattice(Vec2 point) const {
    const Vec2 unit = GetUnscaledVector(point);
    if (!Rect{-1, -1, 2, 2}.contains(unit)) return nullptr;
    const Lattice grid = lattice();
    // With 4 columns and 8 rows, a unit point of (0.125, -0.25) gives 0.625 * 4 = 2.5 and 0.25 * 8
    // = 2, so the guess is column 2, row 2, and the loops try 1 to 3 of each.
    const engine::Vec2i guess{(unit + 0.5f) * Vec2{grid.columns, grid.rows}};
    for (int row = guess.y - 1; row <= guess.y + 1; ++row) {
        for (int column = guess.x - 1; column <= guess.x + 1; ++column) {
            Cell* cell = cellAt(grid.indexOf(row, column));
            // Near an edge the loops also try places outside the lattice. The test of the region,
            // and of null, is what decides.
            if (holds(cell, point)) return cell;
        }
    }
    return nullptr;
}

Territory* Cellmosaic::GetTerritoryAtPoint(Vec3 position, bool worldSpace) const {
    // When `worldSpace` is false, `position` is already local and is used as it is.
    const std::optional<Vec3> local = worldSpace ? GetLocalHitFromWorldPosition(position) : position;
    if (!local) return nullptr;
    for (const auto& territory : territories) {
        for (const auto& region : territory->regions) {
            if (region->Contains(local->x, local->y)) return territory.get();
        }
    }
    return nullptr;
}

const std::vector<Cell*>& Cellmosaic::sortedCells() const {
    // The list is built on first use and kept, so whatever changes the cells or their areas must
    // empty `sortedCells_`.
    if (sortedCells_.empty()) {
        sortedCells_ = liveCells();
        // The smallest cell comes first, so one that lies within a larger one's region is found
        // before it. Equal areas keep the order of `liveCells`.
        std::ranges::stable_sort(sortedCells_, {}, [](const Cell* cell) { return cell->region.rect2DArea; });
    }
    return sortedCells_;
}

} // namespace Mosa
