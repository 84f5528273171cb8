#pragma once

#include "grid/geometry/point.h"

#include <memory>
#include <string>
#include <vector>

namespace Mosa::Geom {

class Segment;
using SegmentPtr = std::shared_ptr<Segment>;
using SegmentList = std::vector<SegmentPtr>;

/// An edge of an outline. Two cells that meet hold the same segment, and that identity is what makes them
/// neighbours, so a segment runs along one of its cells and against the other.
class Segment {
public:
    /// A curved edge is drawn as this many straight pieces.
    static constexpr int kCurvePieces = 3;

    Segment(Point from, Point to, bool isBorder = false) : start(from), end(to), border(isBorder) {}
    /// A half-edge, whose end is not known until `Finish`.
    explicit Segment(Point from) : start(from), done(false) {}

    void Init(Point from, Point to);
    /// Does nothing once the end is known.
    void Finish(Point to);

    double magnitude() const { return (end - start).magnitude(); }
    double sqrMagnitude() const { return (end - start).sqrMagnitude(); }
    engine::Vec3 startToVector3() const { return start.vector3(); }
    engine::Vec3 endToVector3() const { return end.vector3(); }
    std::string ToString() const;

    void CropBottom();
    void CropRight();

    /// Cuts the edge into pieces and, unless it is a border, bends them to a side drawn from the global
    /// generator. The first answer is kept whatever is asked later, so both cells get the same curve.
    const SegmentList& Subdivide(int divisions, double curvature);

    Point start;
    Point end;
    /// The territory that draws this edge, and the two that meet at it.
    int territoryIndex = -1;
    int disputingTerritory1Index = -1;
    int disputingTerritory2Index = -1;
    /// The cell that neighbour finding first met this edge in.
    int cellIndex = -1;
    /// Lies on the outside of the grid.
    bool border = false;
    bool deleted = false;
    bool done = true;

private:
    std::unique_ptr<SegmentList> subdivisions_;
};

inline SegmentPtr makeSegment(Point start, Point end, bool border = false) {
    return std::make_shared<Segment>(start, end, border);
}

} // namespace Mosa::Geom
