/*
 * Grows a strip of points at its front or back by matching the ends of what is offered against its
 * own. Input may run in either direction, and the shared point is stored once. Both link methods
 * read the first and last point, so `Init` has to come first.
 */
#include "grid/geometry/point_chain.h"

namespace Mosa::Geom {

void PointChain::Init(Point start, Point end) {
    pointList.assign({start, end});
    closed = false;
}

bool PointChain::LinkSegment(Point start, Point end) {
    const bool startsAtFirst = Point::EqualsBoth(start, pointList.front());
    const bool startsAtLast = Point::EqualsBoth(start, pointList.back());
    const bool endsAtFirst = Point::EqualsBoth(end, pointList.front());
    const bool endsAtLast = Point::EqualsBoth(end, pointList.back());

    if ((startsAtFirst && endsAtLast) || (startsAtLast && endsAtFirst)) {
        // The closing segment adds no point, since both of its ends are in the list already.
        closed = true;
    } else if (startsAtFirst || endsAtFirst) {
        pointList.insert(pointList.begin(), startsAtFirst ? end : start);
    } else if (startsAtLast || endsAtLast) {
        pointList.push_back(endsAtLast ? start : end);
    } else {
        return false;
    }
    return true;
}

bool PointChain::LinkPointChain(const PointChain& other) {
    const std::vector<Point>& added = other.pointList;
    if (Point::EqualsBoth(added.front(), pointList.back())) {
        pointList.insert(pointList.end(), added.begin() + 1, added.end());
    } else if (Point::EqualsBoth(added.back(), pointList.front())) {
        // The joint takes the other chain's value, so the insertion stops one point short of it.
        pointList.front() = added.back();
        pointList.insert(pointList.begin(), added.begin(), added.end() - 1);
    } else if (Point::EqualsBoth(added.front(), pointList.front())) {
        pointList.front() = added.front();
        pointList.insert(pointList.begin(), added.rbegin(), added.rend() - 1);
    } else if (Point::EqualsBoth(added.back(), pointList.back())) {
        // The reversed chain brings the joint itself: 1-2 joined by 3-2 becomes 1, then 2-3.
        pointList.pop_back();
        pointList.insert(pointList.end(), added.rbegin(), added.rend());
    } else {
        return false;
    }
    return true;
}

} // namespace Mosa::Geom
