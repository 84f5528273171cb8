#pragma once

#include "grid/geometry/point.h"

#include <vector>

namespace Mosa::Geom {

/// A line strip that grows at either end until its ends meet. Ends match within `Point::PRECISION`.
struct PointChain {
    /// A closed chain does not repeat its first point.
    std::vector<Point> pointList;
    bool closed = false;

    void Init(Point start, Point end);
    /// False, and no change, when the segment touches neither end.
    bool LinkSegment(Point start, Point end);
    /// False, and no change, when the chains share no end.
    bool LinkPointChain(const PointChain& other);
};

} // namespace Mosa::Geom
