#pragma once

/// Scatters points inside a surface's outline so that its triangles follow the terrain: few on even ground,
/// many on rough.

#include "engine/core/math.h"
#include "grid/geometry/triangulation.h"
#include "grid/surface_outline.h"

#include <span>

namespace Mosa {

/// How far apart points may lie, for each block of the terrain under the grid's quad.
struct RoughnessMap {
    /// Grid-local distances, row by row from the bottom.
    std::span<const float> steps;
    int width = 0;
    int height = 0;
    /// The terrain's own resolution, which sets the distance between rows of points.
    int heightMapWidth = 0;
};

/// Adds Steiner points within `bounds`, the region's own. After the row that passes 80,000 points it warns
/// and stops. A map without values adds none.
void addInteriorPoints(Geom::TriangulationPolygon& polygon, const engine::Rect& bounds,
                       const RoughnessMap& roughness, const Ground& ground);

} // namespace Mosa
