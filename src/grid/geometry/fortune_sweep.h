#pragma once

#include "grid/geometry/point.h"

#include <span>
#include <vector>

namespace Mosa::Geom {

/// The Voronoi diagram of the whole plane. Where more than three cells meet, it has several vertices
/// joined by edges of no length.
struct VoronoiGraph {
    /// In place of the vertex at an end that runs on for ever.
    static constexpr int kOpenEnd = -1;

    /// A stretch of the bisector of two sites, which lie to its left and right as it runs from start to end.
    struct Edge {
        int left;
        int right;
        int start = kOpenEnd;
        int end = kOpenEnd;
    };

    std::vector<Point> vertices;
    std::vector<Edge> edges;
};

/// Rounds a site, by less than 1e-13, to the lattice on which the sweep's differences are exact.
Point snapSite(Point site);

/// The sites' indices in the order in which the sweep meets them; equal sites come together.
std::vector<int> sweepOrder(std::span<const Point> sites);

/// Fortune's sweep, from left to right, in O(n log n). The sites must be snapped and distinct.
VoronoiGraph sweepSites(std::span<const Point> sites, std::span<const int> order);

} // namespace Mosa::Geom
