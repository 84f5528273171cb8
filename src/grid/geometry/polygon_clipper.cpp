/*
 * Combines two polygons by sweeping a vertical line across their edges from left to right. Corners
 * are snapped to common coordinates, and each edge queues an event for both ends. An entering edge
 * is placed in `status_` and learns from the edge below which polygons cover the space above it;
 * neighbours that cross or overlap are cut, which queues further events. Whether an edge bounds
 * the result is decided when it leaves, because until then it can still be cut or marked as
 * overlapping. The connector collects the edges that are kept.
 */
#include "grid/geometry/polygon_clipper.h"

#include "engine/core/log.h"
#include "grid/geometry/connector.h"

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <limits>
#include <queue>
#include <set>
#include <tuple>
#include <vector>

namespace Mosa::Geom {
namespace {

enum class PolygonType { SUBJECT = 0, CLIPPING = 1 };
enum class EdgeType { NORMAL = 0, NON_CONTRIBUTING = 1, SAME_TRANSITION = 2, DIFFERENT_TRANSITION = 3 };

constexpr double kInfinity = std::numeric_limits<double>::infinity();

/// Gives coordinates that are equal within the tolerance one value, so that the sweep can order exactly.
class Snapper {
public:
    Point operator()(Point p) { return {snap(xs_, p.x), snap(ys_, p.y)}; }

private:
    static double snap(std::set<double>& known, double value) {
        // The first value seen stands for later ones near it: with 0.3 known, 0.300000004 becomes
        // 0.3. Otherwise `near` is the hint for the insertion.
        const auto near = known.upper_bound(value - Point::PRECISION);
        if (near != known.end() && *near < value + Point::PRECISION) return *near;
        return *known.insert(near, value);
    }

    std::set<double> xs_;
    std::set<double> ys_;
};

/// Which of the two polygons cover a place.
struct Cover {
    std::array<bool, 2> by{};

    bool& operator[](PolygonType type) { return by[static_cast<std::size_t>(type)]; }
    bool operator[](PolygonType type) const { return by[static_cast<std::size_t>(type)]; }
};

struct Edge {
    Point left;
    Point right;
    PolygonType polygonType;
    EdgeType edgeType = EdgeType::NORMAL;
    Cover above;

    double slope() const { return left.x == right.x ? kInfinity : (right.y - left.y) / (right.x - left.x); }
    /// The signed distance of `p` from the edge's line.
    double heightOf(Point p) const { return cross((right - left).normalized(), p - left); }
    bool spans(Point p) const { return sweepsBefore(left, p) && sweepsBefore(p, right); }
    bool passesThrough(Point p) const { return spans(p) && std::abs(heightOf(p)) <= Point::PRECISION; }
};

struct SweepEvent {
    // `p` and `slope` are copies, so cutting an edge cannot disturb the order of events already
    // queued.
    Point p;
    bool isLeft;
    double slope;
    int serial;
    Edge* edge;

    /// At one point, edges end before others begin, and those begin from the lowest up.
    auto order() const { return std::tuple(p.x, p.y, isLeft, slope, serial); }
    bool operator>(const SweepEvent& other) const { return order() > other.order(); }
};

class Sweep {
public:
    explicit Sweep(PolygonOp operation) : operation_(operation) {}

    void add(const Polygon& polygon, PolygonType type);
    /// Sweeps until no edge beyond `lastX` can matter. False when it took too many events.
    bool run(double lastX);
    const Connector& result() const { return result_; }

private:
    using Position = std::vector<Edge*>::iterator;

    void addEdge(Point a, Point b, PolygonType type);
    void schedule(Edge& edge, bool isLeft);
    SweepEvent takeEvent();
    void divide(Edge& edge, Point at);
    bool divideEdgesThrough(Point p);
    void divideIfCrossing(Edge& a, Edge& b);
    void enter(Edge& edge);
    void markIfOverlapping(Edge& lower, Edge& upper);
    void leave(Edge& edge);
    bool contributes(const Edge& edge) const;

    PolygonOp operation_;
    Snapper snap_;
    // A deque, because events and `status_` hold pointers to its elements, which `emplace_back`
    // leaves valid.
    std::deque<Edge> edges_;
    std::priority_queue<SweepEvent, std::vector<SweepEvent>, std::greater<>> events_;
    int serial_ = 0;
    /// The edges that the sweep line crosses, from the bottom up.
    std::vector<Edge*> status_;
    Connector result_;
};

/// The end of an edge that has been cut short since.
bool isStale(const SweepEvent& event) {
    // `divide` moves `right` and queues a new end, but the old event stays in the queue.
    return !event.isLeft && event.p != event.edge->right;
}

void Sweep::add(const Polygon& polygon, PolygonType type) {
    for (const Contour& contour : polygon.contours) {
        for (int i = 0; i < engine::countOf(contour.points); ++i) {
            const Segment segment = contour.GetSegment(i);
            // Snapped in its own statement: arguments are evaluated in no fixed order, and the
            // first value seen decides what later ones become.
            const Point start = snap_(segment.start);
            addEdge(start, snap_(segment.end), type);
        }
    }
}

bool Sweep::run(double lastX) {
    int handled = 0;
    while (!events_.empty()) {
        const SweepEvent event = takeEvent();
        if (isStale(event)) continue;
        if (event.p.x > lastX + Point::PRECISION) {
            // Only one polygon reaches this far: a union keeps all that is left of it, the others nothing.
            if (operation_ != PolygonOp::UNION) break;
            if (!event.isLeft) result_.Add(event.edge->left, event.edge->right);
        } else if (event.isLeft && divideEdgesThrough(event.p)) {
            // The cuts queued ends at this point, which must be handled before the new edge
            // enters. When the event returns, the cut edges stop here, so it is not put back for
            // them again.
            events_.push(event);
        } else if (++handled > PolygonClipper::kMaxEvents) {
            return false;
        } else if (event.isLeft) {
            enter(*event.edge);
        } else {
            leave(*event.edge);
        }
    }
    return true;
}

void Sweep::addEdge(Point a, Point b, PolygonType type) {
    if (a == b) return;
    if (sweepsBefore(b, a)) std::swap(a, b);
    Edge& edge = edges_.emplace_back(Edge{a, b, type});
    schedule(edge, true);
    schedule(edge, false);
}

void Sweep::schedule(Edge& edge, bool isLeft) {
    events_.push({isLeft ? edge.left : edge.right, isLeft, edge.slope(), serial_++, &edge});
}

SweepEvent Sweep::takeEvent() {
    const SweepEvent event = events_.top();
    events_.pop();
    return event;
}

void Sweep::divide(Edge& edge, Point at) {
    if (!edge.spans(at)) return;
    // The right part is made first, while `edge.right` still holds the old end. Cutting
    // (0,0)-(4,0) at (1,0) queues a new edge (1,0)-(4,0) and shortens this one to (0,0)-(1,0).
    addEdge(at, edge.right, edge.polygonType);
    edge.right = at;
    schedule(edge, false);
}

/// Done before an edge begins at `p`. It leaves only proper crossings, and overlaps that begin together.
bool Sweep::divideEdgesThrough(Point p) {
    bool divided = false;
    for (Edge* edge : status_) {
        if (!edge->passesThrough(p)) continue;
        divide(*edge, p);
        divided = true;
    }
    return divided;
}

void Sweep::divideIfCrossing(Edge& a, Edge& b) {
    // An end lying on the other edge marks the cut, which also trims overlaps that begin together
    // to one length. Left ends were dealt with by `divideEdgesThrough` before the edge entered.
    if (a.passesThrough(b.right)) return divide(a, b.right);
    if (b.passesThrough(a.right)) return divide(b, a.right);

    const auto straddles = [](const Edge& edge, const Edge& line) {
        const double from = line.heightOf(edge.left);
        const double to = line.heightOf(edge.right);
        return std::min(from, to) < -Point::PRECISION && std::max(from, to) > Point::PRECISION;
    };
    if (!straddles(a, b) || !straddles(b, a)) return;
    const double from = b.heightOf(a.left);
    // Heights of 1 and -3 put the crossing a quarter of the way along. Both edges are cut at one
    // snapped point, and their right parts enter later in the new order, so `status_` needs no
    // swap.
    const Point crossing = snap_(Point::Lerp(a.left, a.right, from / (from - b.heightOf(a.right))));
    divide(a, crossing);
    divide(b, crossing);
}

void Sweep::enter(Edge& edge) {
    const auto liesBelow = [&](const Edge* other) {
        // Edges from one point arrive lowest first, so those already here with the same left end
        // lie below.
        return other->left == edge.left || other->heightOf(edge.left) > 0;
    };
    const Position place = status_.insert(std::ranges::find_if_not(status_, liesBelow), &edge);
    Edge* below = place == status_.begin() ? nullptr : place[-1];

    // The cover starts as that beneath the edge, or none at the bottom, and the edge flips its own
    // polygon: a lone square's lower side turns it on, its upper side off.
    if (below) edge.above = below->above;
    edge.above[edge.polygonType] = !edge.above[edge.polygonType];

    if (place + 1 != status_.end()) divideIfCrossing(edge, *place[1]);
    if (!below) return;
    divideIfCrossing(*below, edge);
    // This follows the cut, which gives overlapping edges the same right end.
    markIfOverlapping(*below, edge);
}

void Sweep::markIfOverlapping(Edge& lower, Edge& upper) {
    if (lower.left != upper.left || lower.right != upper.right) return;
    // The upper edge speaks for the pair, since its cover counts both. Two edges of one polygon
    // cancel out.
    lower.edgeType = EdgeType::NON_CONTRIBUTING;
    if (lower.polygonType == upper.polygonType) {
        upper.edgeType = EdgeType::NON_CONTRIBUTING;
    } else if (upper.above[PolygonType::SUBJECT] == upper.above[PolygonType::CLIPPING]) {
        // Both interiors lie on the same side: squares sharing a bottom side go from no cover to
        // both. Where one square stands on another, cover passes from one to the other, which is
        // the case below.
        upper.edgeType = EdgeType::SAME_TRANSITION;
    } else {
        upper.edgeType = EdgeType::DIFFERENT_TRANSITION;
    }
}

void Sweep::leave(Edge& edge) {
    if (contributes(edge)) result_.Add(edge.left, edge.right);
    const Position next = status_.erase(std::ranges::find(status_, &edge));
    // The removal makes these two neighbours, so they have to be tested against each other now.
    if (next != status_.begin() && next != status_.end()) divideIfCrossing(*next[-1], **next);
}

bool Sweep::contributes(const Edge& edge) const {
    switch (edge.edgeType) {
    case EdgeType::NON_CONTRIBUTING: return false;
    case EdgeType::SAME_TRANSITION:
        return operation_ == PolygonOp::UNION || operation_ == PolygonOp::INTERSECTION;
    case EdgeType::DIFFERENT_TRANSITION: return operation_ == PolygonOp::DIFFERENCE;
    case EdgeType::NORMAL: break;
    }
    const bool ofSubject = edge.polygonType == PolygonType::SUBJECT;
    // A normal edge does not change the other polygon's cover, so the cover above it holds for
    // both sides.
    const bool inside = edge.above[ofSubject ? PolygonType::CLIPPING : PolygonType::SUBJECT];
    switch (operation_) {
    case PolygonOp::UNION: return !inside;
    case PolygonOp::INTERSECTION: return inside;
    case PolygonOp::DIFFERENCE: return ofSubject != inside;
    case PolygonOp::XOR: break;
    }
    return true;
}

std::optional<Polygon> combineApart(Polygon subject, const Polygon& clipping, PolygonOp operation) {
    if (operation == PolygonOp::INTERSECTION) return std::nullopt;
    if (operation != PolygonOp::DIFFERENCE) {
        for (const Contour& contour : clipping.contours) subject.AddContour(contour);
    }
    return subject;
}

double lastXOf(PolygonOp operation, const Rectangle& subject, const Rectangle& clipping) {
    if (operation == PolygonOp::XOR) return kInfinity;
    // Past the subject a difference gains nothing, and past the nearer right side an intersection
    // is empty.
    return operation == PolygonOp::DIFFERENCE ? subject.right() : std::min(subject.right(), clipping.right());
}

std::optional<Polygon> combine(const Polygon& subject, const Polygon& clipping, PolygonOp operation) {
    const std::optional<Rectangle> subjectBox = subject.boundingBox();
    const std::optional<Rectangle> clippingBox = clipping.boundingBox();
    if (!subjectBox || !clippingBox || !subjectBox->Intersects(*clippingBox)) {
        return combineApart(subject, clipping, operation);
    }

    Sweep sweep(operation);
    sweep.add(subject, PolygonType::SUBJECT);
    sweep.add(clipping, PolygonType::CLIPPING);
    if (!sweep.run(lastXOf(operation, *subjectBox, *clippingBox))) {
        engine::logWarning("PANIC!");
        return std::nullopt;
    }
    return sweep.result().ToPolygonFromLargestLineStrip();
}

} // namespace

std::optional<Polygon> PolygonClipper::Compute(PolygonOp operation) {
    std::optional<Polygon> result = combine(subject, clipping, operation);
    // Without a result the old subject stays, ready for another call.
    if (result) subject = *result;
    return result;
}

} // namespace Mosa::Geom
