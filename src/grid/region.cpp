/*
 * Keeps a region's outline, its bounds and its centre, and answers whether points or other regions
 * lie inside. The points are the source: UpdateBounds derives the rectangle from them and drops
 * the cached centre, which the next call of centroid works out again. The polygon tests reject by
 * that rectangle first, so stale bounds make them wrong. The surface is a separate part, allocated
 * on demand, and its absence is normal.
 */
#include "grid/region.h"

#include "engine/scene/object.h"
#include "grid/geometry/ring.h"
#include "grid/region_surface.h"

#include <algorithm>

namespace Mosa {
namespace {

using engine::Vec2;

/// Summed in double precision: a small cell far from the origin cancels all the digits of a float.
Vec2 ComputeCentroid(const std::vector<Vec2>& ring) {
    if (ring.empty()) return {};
    double area = 0;
    Geom::Point moment;
    // Starting at the last corner counts the closing edge, so the ring need not repeat its first
    // point.
    Geom::Point a = Geom::Point::from(ring.back());
    for (const Vec2 corner : ring) {
        const Geom::Point b = Geom::Point::from(corner);
        // The signed area of the triangle from the origin to this edge; its own centroid is (a +
        // b) / 3. For the square (0,0), (1,0), (1,1), (0,1) two edges give 0.5 each, and the
        // moment adds up to (0.5, 0.5) over an area of 1. Either winding works, as the signs
        // cancel in the division.
        const double part = cross(a, b) / 2;
        area += part;
        moment = moment + (a + b) * (part / 3);
        a = b;
    }
    return (area == 0 ? moment : moment / area).vector2();
}

bool holdsCornerOf(const Region& region, const Region& other) {
    return std::ranges::any_of(other.points,
                               [&](Vec2 p) { return Geom::ringContains(region.points, p.x, p.y); });
}

} // namespace

Region::Region(AdminEntity* owner, bool box) : entity(owner), isBox(box) {}

// Defined here, where RegionSurface is a complete type, as the unique_ptr needs that to delete it.
Region::~Region() = default;

std::unique_ptr<Region> Region::Clone() const {
    auto clone = std::make_unique<Region>(entity, isBox);
    clone->polygon = polygon;
    clone->segments = segments;
    clone->points = points;
    clone->rect2D = rect2D;
    clone->rect2DArea = rect2DArea;
    // Assigns the RegionLook part alone, so the clone's renderer stays null. The material itself
    // is shared.
    if (surface_) clone->surface().look() = surface_->look();
    return clone;
}

void Region::Clear() {
    polygon.Clear();
    segments.clear();
    points.clear();
    cells.clear();
    UpdateBounds();
    DestroySurface();
}

void Region::SetPoints(std::vector<Vec2> outline) {
    points = std::move(outline);
    UpdateBounds();
}

void Region::UpdateBounds() {
    // Without points the bounds shrink to a rectangle of no size at their old minimum.
    Vec2 min = points.empty() ? rect2D.min() : points.front();
    Vec2 max = min;
    for (const Vec2 p : points) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    rect2D = engine::Rect::between(min, max);
    rect2DArea = rect2D.width * rect2D.height;
    centroid_.reset();
}

void Region::Enlarge(float amount) {
    const Vec2 middle = rect2D.center();
    // With an amount of 0.1, a point 2 units from the middle ends up 2.2 away.
    for (Vec2& p : points) p += (p - middle) * amount;
}

Vec2 Region::centroid() const {
    if (!centroid_) centroid_ = ComputeCentroid(points);
    return *centroid_;
}

bool Region::PointInBox(float x, float y) const {
    // Measured from the minimum, as the size was: adding the size back can round to short of the far edge.
    return x >= rect2D.x && y >= rect2D.y && (x - rect2D.x <= rect2D.width || x <= rect2D.x + rect2D.width) &&
           (y - rect2D.y <= rect2D.height || y <= rect2D.y + rect2D.height);
}

bool Region::PointInPolygon(float x, float y) const {
    return PointInBox(x, y) && Geom::ringContains(points, x, y);
}

bool Region::Intersects(const Region& other) const {
    // Bounds that merely touch, such as 0 to 1 and 1 to 2, are not apart and go on to the corner
    // tests.
    const bool apart = glm::any(glm::greaterThan(other.rect2D.min(), rect2D.max())) ||
                       glm::any(glm::greaterThan(rect2D.min(), other.rect2D.max()));
    return !apart && (holdsCornerOf(*this, other) || holdsCornerOf(other, *this));
}

// The corners of the bounds make this strict: a hexagon does not contain an equal hexagon, whose
// bounds reach past its slanted sides.
bool Region::ContainsRegion(const Region& other) const {
    const Vec2 min = other.rect2D.min();
    const Vec2 max = other.rect2D.max();
    return rect2D.overlaps(other.rect2D) && Contains(min.x, min.y) && Contains(min.x, max.y) &&
           Contains(max.x, min.y) && Contains(max.x, max.y) &&
           std::ranges::all_of(other.points, [this](Vec2 p) { return Contains(p.x, p.y); });
}

RegionSurface& Region::surface() {
    if (!surface_) surface_ = std::make_unique<RegionSurface>();
    return *surface_;
}

void Region::DestroySurface() {
    if (!surface_ || !surface_->renderer) return;
    // The further pieces lie under this object, so just their references are cleared afterwards.
    surface_->surfaceSceneObject()->destroyNow();
    surface_->childrenSurfaces.clear();
    ClearCustomMaterial();
}

void Region::ClearCustomMaterial() {
    if (surface_) surface_->look() = {};
}

} // namespace Mosa
