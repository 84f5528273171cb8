#pragma once

#include "grid/geometry/point_chain.h"
#include "grid/geometry/polygon.h"
#include "grid/geometry/segment.h"

#include <optional>
#include <vector>

namespace Mosa::Geom {

/// Joins loose segments, given in any order and direction, into outlines.
///
/// In the polygons it makes, outer boundaries run counter-clockwise and holes clockwise. A connector that
/// is cleared and used again keeps its storage.
class Connector {
public:
    void Clear();
    void Add(Point start, Point end);
    void Add(const Segment& segment) { Add(segment.start, segment.end); }
    void AddRange(const SegmentList& segments);

    /// One contour for each closed chain, which may be none. Nothing when no segment was added.
    std::optional<Polygon> ToPolygon() const;
    /// The chain with the most points, closed or not. Nothing when it has fewer than three.
    std::optional<Polygon> ToPolygonFromLargestLineStrip() const;

    /// Positive when `p2` lies to the left of the line from `p0` to `p1`.
    static double isLeft(Point p0, Point p1, Point p2) { return cross(p1 - p0, p2 - p0); }

private:
    using Chains = std::vector<PointChain>;

    void startChain(Point start, Point end);
    void closeChain(Chains::iterator chain);
    void joinLaterChain(Chains::iterator chain);

    Chains open_;
    Chains closed_;
    Chains spare_;
};

} // namespace Mosa::Geom
