#pragma once

/// Constrained Delaunay triangulation of an outline with holes and inner points.

#include "grid/geometry/point.h"

#include <cstdint>
#include <vector>

namespace Mosa::Geom {

/// A point with a height, which the triangulation carries along without looking at it.
struct TriangulationPoint : Point {
    float z = 0;
};

using TriangulationRing = std::vector<TriangulationPoint>;

struct TriangulationPolygon {
    TriangulationRing outline;
    std::vector<TriangulationRing> holes;
    /// Further vertices; those outside the shape are left out.
    std::vector<TriangulationPoint> steinerPoints;
};

struct Triangulation {
    std::vector<TriangulationPoint> points;
    /// Three indices for each triangle, counter-clockwise.
    std::vector<std::uint32_t> indices;
};

/// Covers what is inside the outline and in no hole. Rings may run either way, repeat points, touch and
/// cross. A shape without area gives no triangles.
Triangulation triangulate(const TriangulationPolygon& polygon);

} // namespace Mosa::Geom
