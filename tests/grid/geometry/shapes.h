#pragma once

/// Shapes to test with, and measures of them that share no code with the grid.

#include "grid/geometry/point.h"

#include <cstddef>
#include <vector>

namespace Mosa::shapes {

using Ring = std::vector<Geom::Point>;

inline Ring box(double left, double bottom, double right, double top) {
    return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

/// Positive for a counter-clockwise ring.
template <class Points>
double areaOf(const Points& ring) {
    double twice = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const auto& next = ring[(i + 1) % ring.size()];
        twice += (ring[i].x - next.x) * (ring[i].y + next.y);
    }
    return twice / 2;
}

/// What is left of a convex ring behind the line through `on` that faces `outwards`.
inline Ring clipped(const Ring& ring, Geom::Point on, Geom::Point outwards) {
    const auto beyond = [&](Geom::Point p) { return (p.x - on.x) * outwards.x + (p.y - on.y) * outwards.y; };
    Ring kept;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Geom::Point a = ring[i];
        const Geom::Point b = ring[(i + 1) % ring.size()];
        if (beyond(a) <= 0) kept.push_back(a);
        if (beyond(a) * beyond(b) < 0) kept.push_back(a + (b - a) * (beyond(a) / (beyond(a) - beyond(b))));
    }
    return kept;
}

} // namespace Mosa::shapes
