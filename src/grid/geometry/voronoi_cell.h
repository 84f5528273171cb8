#pragma once

#include "grid/geometry/polygon.h"
#include "grid/geometry/segment.h"

#include <optional>

namespace Mosa::Geom {

/// The part of the unit square that is nearest to one site. A site outside the square may have no edges.
struct VoronoiCell {
    /// The site.
    Point center;
    /// In no particular order or direction. An inner edge is shared with the cell on its other side.
    SegmentList segments;

    /// The mean of the edges' ends; zero without edges.
    Point centroid() const;
    /// The edges that are not deleted; with two divisions or more, their pieces instead.
    SegmentList outline(int divisions, float curvature) const;
    /// Nothing when the edges join into fewer than three points.
    std::optional<Polygon> GetPolygon(int divisions, float curvature) const;
};

} // namespace Mosa::Geom
