/*
 * Grows chains of points from loose segments and turns them into polygons. Add offers a segment to
 * the open chains in turn; the first to take it either closes and moves to closed_, or tries to
 * absorb one later chain that it now meets. A segment that none takes starts a chain of its own.
 * Both polygon methods copy the points and set the winding on the copy, so the chains stay as they
 * were.
 */
#include "grid/geometry/connector.h"

#include <algorithm>
#include <iterator>

namespace Mosa::Geom {
namespace {

/// Positive for a counter-clockwise ring: the turn at its lowest corner, which is always convex.
double orientation(const std::vector<Point>& ring) {
    // Of equally low corners the rightmost is taken. For (0,0), (2,0), (2,2), (0,2) that is (2,0),
    // where the turn is 4, so the ring runs counter-clockwise.
    std::size_t lowest = 0;
    for (std::size_t i = 1; i < ring.size(); ++i) {
        const Point best = ring[lowest];
        if (ring[i].y < best.y || (ring[i].y == best.y && ring[i].x >= best.x)) lowest = i;
    }
    const std::size_t count = ring.size();
    return Connector::isLeft(ring[(lowest + count - 1) % count], ring[lowest], ring[(lowest + 1) % count]);
}

bool isHole(const Contour& contour, const Polygon& polygon) {
    const auto encloses = [&](const Contour& other) {
        return &other != &contour &&
               std::ranges::all_of(contour.points, [&](Point p) { return other.ContainsPoint(p); });
    };
    // An odd number of enclosing contours makes a hole: a ring inside one other is a hole, and an
    // island within that hole, enclosed twice, is an outer boundary again.
    return std::ranges::count_if(polygon.contours, encloses) % 2 == 1;
}

void FixOrientation(Polygon& polygon) {
    for (Contour& contour : polygon.contours) {
        const double turn = orientation(contour.points);
        if (isHole(contour, polygon) ? turn > 0 : turn < 0) std::ranges::reverse(contour.points);
    }
}

} // namespace

void Connector::Clear() {
    for (Chains* chains : {&open_, &closed_}) {
        // Moving leaves emptied chains behind in the list, so it still has to be cleared.
        std::ranges::move(*chains, std::back_inserter(spare_));
        chains->clear();
    }
}

void Connector::Add(Point start, Point end) {
    for (auto chain = open_.begin(); chain != open_.end(); ++chain) {
        if (!chain->LinkSegment(start, end)) continue;
        if (chain->closed) {
            closeChain(chain);
        } else {
            joinLaterChain(chain);
        }
        return;
    }
    startChain(start, end);
}

void Connector::AddRange(const SegmentList& segments) {
    for (const SegmentPtr& segment : segments) Add(*segment);
}

std::optional<Polygon> Connector::ToPolygon() const {
    if (open_.empty() && closed_.empty()) return std::nullopt;
    Polygon polygon;
    for (const PointChain& chain : closed_) polygon.contours.emplace_back(chain.pointList);
    FixOrientation(polygon);
    return polygon;
}

std::optional<Polygon> Connector::ToPolygonFromLargestLineStrip() const {
    const std::vector<Point>* largest = nullptr;
    // Closed chains are looked at first and only a longer one replaces the choice, so a closed
    // chain wins a tie.
    for (const Chains* chains : {&closed_, &open_}) {
        for (const PointChain& chain : *chains) {
            if (!largest || chain.pointList.size() > largest->size()) largest = &chain.pointList;
        }
    }
    if (!largest || largest->size() < 3) return std::nullopt;
    Polygon polygon(*largest);
    FixOrientation(polygon);
    return polygon;
}

void Connector::startChain(Point start, Point end) {
    if (spare_.empty()) spare_.emplace_back();
    open_.push_back(std::move(spare_.back()));
    spare_.pop_back();
    open_.back().Init(start, end);
}

void Connector::closeChain(Chains::iterator chain) {
    // A segment and its reverse enclose nothing.
    if (chain->pointList.size() == 2) {
        chain->closed = false;
        return;
    }
    closed_.push_back(std::move(*chain));
    open_.erase(chain);
}

void Connector::joinLaterChain(Chains::iterator chain) {
    // The chains before this one have already refused the segment, so the search starts after it.
    for (auto later = chain + 1; later != open_.end(); ++later) {
        if (!chain->LinkPointChain(*later)) continue;
        spare_.push_back(std::move(*later));
        open_.erase(later);
        return;
    }
}

} // namespace Mosa::Geom
