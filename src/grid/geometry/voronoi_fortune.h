#pragma once

#include "grid/geometry/point.h"
#include "grid/geometry/voronoi_cell.h"

#include <span>
#include <vector>

namespace Mosa::Geom {

/// Divides the unit square into the Voronoi cells of some sites, in O(n log n) however they lie.
///
/// Sites may repeat, line up or lie outside the square. Cells that meet only in a point share no edge.
class VoronoiFortune {
public:
    /// Makes a cell without edges for each site. A site that is taken already is nudged along x, towards
    /// zero and on past it, until it is free; its cell's `center` stays as given.
    void AssignData(std::span<const Point> sites);
    /// Gives the cells their edges.
    void DoVoronoi();

    /// In the order of the sites.
    std::vector<VoronoiCell> cells;

private:
    std::vector<Point> sites_;
    std::vector<int> order_;
};

} // namespace Mosa::Geom
