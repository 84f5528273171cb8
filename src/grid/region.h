#pragma once

#include "engine/core/math.h"
#include "grid/geometry/polygon.h"
#include "grid/geometry/segment.h"

#include <memory>
#include <optional>
#include <vector>

namespace Mosa {

class AdminEntity;
class Cell;
struct RegionSurface;

/// The outline of a cell, or of one connected part of a territory, with the tests that work on it.
///
/// All tests are in grid-local space, on `points` and `rect2D`.
class Region {
public:
    explicit Region(AdminEntity* owner, bool box = false);
    Region(const Region&) = delete;
    Region& operator=(const Region&) = delete;
    /// Leaves the surface object in the scene; see `DestroySurface`.
    ~Region();

    /// The same outline, segments and custom look, without the surface object or the cells.
    std::unique_ptr<Region> Clone() const;
    /// Drops the outline, the cells and the surface.
    void Clear();

    void SetPoints(std::vector<engine::Vec2> outline);
    /// To be called after `points` change.
    void UpdateBounds();
    /// Moves the points away from the middle of the bounds by a share of their distance. The bounds stay.
    void Enlarge(float amount);
    /// The centre of area, kept until `UpdateBounds`.
    engine::Vec2 centroid() const;

    /// The quickest test that is right for this shape.
    bool Contains(float x, float y) const { return isBox ? PointInBox(x, y) : PointInPolygon(x, y); }
    /// Inside the bounds, edges included.
    bool PointInBox(float x, float y) const;
    /// A bottom edge is inside and a top edge outside.
    bool PointInPolygon(float x, float y) const;
    bool ContainsPoint(float x, float y) const { return PointInPolygon(x, y); }
    /// Whether either holds a corner of the other. Outlines that only cross do not count.
    bool Intersects(const Region& other) const;
    /// Whether it holds every point of `other` and the corners of its bounds.
    bool ContainsRegion(const Region& other) const;

    /// How the region is drawn (region_surface.h), allocated by this call if it has to be.
    RegionSurface& surface();
    /// Null for a region that was never drawn: use this in loops over all cells.
    RegionSurface* findSurface() const { return surface_.get(); }
    /// Destroys the surface object at once, if there is one, and the custom look with it.
    void DestroySurface();
    void ClearCustomMaterial();

    /// In the unit square.
    Geom::Polygon polygon;
    /// The edges in the unit square, each shared with the region on its other side.
    Geom::SegmentList segments;
    /// The polygon's first contour in grid-local space.
    std::vector<engine::Vec2> points;
    engine::Rect rect2D;
    float rect2DArea = 0;
    /// How many smaller territory regions lie inside its bounds.
    int sortIndex = 0;
    /// The cells of a territory's region.
    std::vector<Cell*> cells;
    AdminEntity* entity;
    /// Fills its bounds exactly.
    bool isBox;
    /// Is drawn level instead of following the terrain.
    bool isFlat = false;

private:
    mutable std::optional<engine::Vec2> centroid_;
    std::unique_ptr<RegionSurface> surface_;
};

} // namespace Mosa
