#include "grid/geometry/fortune_sweep.h"

#include "grid/geometry/beach_line.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <numeric>
#include <optional>
#include <queue>

namespace Mosa::Geom {
namespace {

constexpr int kNone = BeachLine::kNone;

/// The cross product with its rounding error put back (Kahan), so that its sign is always right.
double exactCross(Point a, Point b) {
    const double product = a.y * b.x;
    return std::fma(a.x, b.y, -product) + std::fma(-a.y, b.x, product);
}

/// Whether a site on the sweep line is below the breakpoint between the arcs of `lower` and `upper`.
bool isBelowBreakpoint(Point site, Point lower, Point upper) {
    if (lower.x == upper.x) return site.y < (lower.y + upper.y) / 2;
    // Two parabolas cross twice, once on each side of the later focus.
    if (lower.x > upper.x && site.y <= lower.y) return true;
    if (upper.x > lower.x && site.y >= upper.y) return false;
    return (site - lower).sqrMagnitude() * (site.x - upper.x) <
           (site - upper).sqrMagnitude() * (site.x - lower.x);
}

struct Circle {
    Point center;
    double rightmost;
};

/// The circle at which the arc of `b` vanishes between those of `a` and `c`, if they close in on it.
std::optional<Circle> closingCircle(Point a, Point b, Point c) {
    if (exactCross(b - a, c - b) >= 0) return std::nullopt;

    // Working from an end of the shortest side keeps the digits of sites that nearly coincide.
    const double acrossB = (c - a).sqrMagnitude();
    if (acrossB < (b - a).sqrMagnitude() && acrossB < (c - b).sqrMagnitude()) std::swap(a, b);
    const Point u = a - b;
    const Point v = c - b;
    const Point offset =
        (u * v.sqrMagnitude() - v * u.sqrMagnitude()).perpendicular() / (2 * exactCross(u, v));
    const double radius = offset.magnitude();
    // For a centre far to the left, offset.x + radius would cancel to noise.
    const double reach = offset.x >= 0 ? offset.x + radius : offset.y * offset.y / (radius - offset.x);
    return Circle{b + offset, b.x + reach};
}

struct CircleEvent {
    double x;
    int arc;
    /// Its place among the centres, and the mark by which its arc knows it.
    int id;

    bool operator>(const CircleEvent& other) const { return x > other.x || (x == other.x && id > other.id); }
};

class Sweep {
public:
    Sweep(std::span<const Point> sites, int firstSite)
        : sites_(sites), beach_(firstSite, engine::countOf(sites)) {
        graph_.vertices.reserve(2 * sites.size());
        graph_.edges.reserve(3 * sites.size());
    }

    void addSite(int site);
    VoronoiGraph finish();

private:
    void closeArcsUpTo(double x);
    void closeArc(int arc, Point center);
    void checkCircle(int arc);
    int startEdgeAbove(int arc, int vertex = VoronoiGraph::kOpenEnd);
    void endEdgeAbove(int arc, int vertex);

    std::span<const Point> sites_;
    BeachLine beach_;
    std::priority_queue<CircleEvent, std::vector<CircleEvent>, std::greater<>> events_;
    std::vector<Point> centers_;
    VoronoiGraph graph_;
};

void Sweep::addSite(int site) {
    const Point p = sites_[site];
    closeArcsUpTo(p.x);
    const int hit = beach_.find([&](const BeachLine::Arc& arc) {
        return isBelowBreakpoint(p, sites_[arc.site], sites_[beach_[arc.next].site]);
    });
    const int hitSite = beach_[hit].site;
    const int edgeAboveHit = beach_[hit].upperEdge;
    const int added = beach_.insertAfter(hit, site);
    const int edge = startEdgeAbove(hit);

    // The sites of the first column have nothing behind them to split: they only stack up.
    const bool isFirstColumn = sites_[beach_[0].site].x == p.x;
    if (isFirstColumn) return;

    const int rest = beach_.insertAfter(added, hitSite);
    beach_[added].upperEdge = edge;
    beach_[rest].upperEdge = edgeAboveHit;
    checkCircle(hit);
    checkCircle(rest);
}

VoronoiGraph Sweep::finish() {
    closeArcsUpTo(std::numeric_limits<double>::infinity());
    return std::move(graph_);
}

void Sweep::closeArcsUpTo(double x) {
    while (!events_.empty() && events_.top().x <= x) {
        const CircleEvent event = events_.top();
        events_.pop();
        if (beach_[event.arc].event == event.id) closeArc(event.arc, centers_[event.id]);
    }
}

void Sweep::closeArc(int arc, Point center) {
    const int vertex = engine::countOf(graph_.vertices);
    graph_.vertices.push_back(center);
    const int prev = beach_[arc].prev;
    const int next = beach_[arc].next;
    endEdgeAbove(prev, vertex);
    endEdgeAbove(arc, vertex);
    beach_.erase(arc);
    startEdgeAbove(prev, vertex);
    checkCircle(prev);
    checkCircle(next);
}

void Sweep::checkCircle(int arc) {
    BeachLine::Arc& middle = beach_[arc];
    middle.event = kNone;
    if (middle.prev == kNone || middle.next == kNone) return;
    const std::optional<Circle> circle = closingCircle(sites_[beach_[middle.prev].site], sites_[middle.site],
                                                       sites_[beach_[middle.next].site]);
    if (!circle) return;
    middle.event = engine::countOf(centers_);
    centers_.push_back(circle->center);
    events_.push({circle->rightmost, arc, middle.event});
}

/// A breakpoint travels with its upper arc's site on its left.
int Sweep::startEdgeAbove(int arc, int vertex) {
    BeachLine::Arc& lower = beach_[arc];
    lower.upperEdge = engine::countOf(graph_.edges);
    graph_.edges.push_back({.left = beach_[lower.next].site, .right = lower.site, .start = vertex});
    return lower.upperEdge;
}

void Sweep::endEdgeAbove(int arc, int vertex) {
    VoronoiGraph::Edge& edge = graph_.edges[beach_[arc].upperEdge];
    (edge.right == beach_[arc].site ? edge.end : edge.start) = vertex;
}

} // namespace

Point snapSite(Point site) {
    constexpr double kStepsPerUnit = 0x1p44;
    return Point{std::rint(site.x * kStepsPerUnit), std::rint(site.y * kStepsPerUnit)} / kStepsPerUnit;
}

std::vector<int> sweepOrder(std::span<const Point> sites) {
    std::vector<int> order(sites.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, [&](int a, int b) { return sweepsBefore(sites[a], sites[b]); });
    return order;
}

VoronoiGraph sweepSites(std::span<const Point> sites, std::span<const int> order) {
    if (sites.empty()) return {};
    Sweep sweep(sites, order.front());
    for (const int site : order.subspan(1)) sweep.addSite(site);
    return sweep.finish();
}

} // namespace Mosa::Geom
