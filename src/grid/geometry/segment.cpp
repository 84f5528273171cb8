/*
 * Sets, crops and prints an edge, and cuts it into a cached list of pieces along a straight or
 * bent line. The ends should be final before `Subdivide`, since later changes to them do not reach
 * the cached pieces.
 */
#include "grid/geometry/segment.h"

#include "engine/core/random.h"

#include <numbers>

namespace Mosa::Geom {
namespace {

/// How much of the full bend the joint `i` takes: all of it in the middle, none at the ends.
double bendShare(int i, int divisions) {
    const double middle = divisions / 2.0;
    // With three divisions, joints 1 and 2 each take 0.866 * 0.667, about 0.577.
    return std::sin(i * std::numbers::pi / divisions) * (1 - std::abs(i - middle) / middle);
}

} // namespace

void Segment::Init(Point from, Point to) {
    start = from;
    end = to;
    border = false;
    done = true;
}

void Segment::Finish(Point to) {
    if (done) return;
    end = to;
    done = true;
}

std::string Segment::ToString() const {
    return "start:" + start.ToString() + ", end:" + end.ToString();
}

void Segment::CropBottom() {
    start.CropBottom();
    end.CropBottom();
}

void Segment::CropRight() {
    start.CropRight();
    end.CropRight();
}

const SegmentList& Segment::Subdivide(int divisions, double curvature) {
    if (subdivisions_) return *subdivisions_;

    Point bend;
    if (divisions >= 2 && curvature > 0 && !border) {
        bend = (end - start).perpendicular() * curvature;
        // The generator is drawn from only when there is a bend, so borders leave its sequence
        // alone.
        if (engine::rng().value() > 0.5f) bend = -bend;
    }

    subdivisions_ = std::make_unique<SegmentList>();
    Point from = start;
    for (int i = 1; i < divisions; ++i) {
        const double along = static_cast<double>(i) / divisions;
        const Point joint = Point::Lerp(start, end, along) + bend * bendShare(i, divisions);
        subdivisions_->push_back(makeSegment(from, joint, border));
        from = joint;
    }
    // The last piece ends exactly at `end`; with one division it is the whole edge.
    subdivisions_->push_back(makeSegment(from, end, border));
    return *subdivisions_;
}

} // namespace Mosa::Geom
