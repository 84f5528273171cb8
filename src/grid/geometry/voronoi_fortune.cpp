#include "grid/geometry/voronoi_fortune.h"

#include "grid/geometry/fortune_sweep.h"

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <utility>

namespace Mosa::Geom {
namespace {

constexpr double kHalf = Point::kHalfSide;
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kDuplicateNudge = 2e-8;
constexpr std::size_t kUsualEdgeCount = 8;

void separateDuplicates(std::vector<Point>& sites) {
    // Each place that is taken remembers where its latest duplicate went, so the next starts from there.
    std::map<Point, Point, decltype(&sweepsBefore)> taken(&sweepsBefore);
    for (Point& site : sites) {
        const auto [place, wasFree] = taken.try_emplace(site, site);
        if (wasFree) continue;
        const double nudge = site.x > 0 ? -kDuplicateNudge : kDuplicateNudge;
        site = place->second;
        while (!taken.try_emplace(site, site).second) site = snapSite(site.Offset(nudge, 0));
        place->second = site;
    }
}

double snapToSide(double value) {
    return std::abs(std::abs(value) - kHalf) < Point::PRECISION ? std::copysign(kHalf, value) : value;
}

Point snapToSides(Point p) {
    return {snapToSide(p.x), snapToSide(p.y)};
}

/// How far a point is from the middle of the square, measured so that all of the border is at `kHalf`.
double reachOf(Point p) {
    return std::max(std::abs(p.x), std::abs(p.y));
}

bool areOnOneSide(Point a, Point b) {
    return (a.x == b.x && std::abs(a.x) == kHalf) || (a.y == b.y && std::abs(a.y) == kHalf);
}

/// The distance along the border, counter-clockwise from the bottom left corner.
double borderPosition(Point p) {
    if (p.y == -kHalf) return kHalf + p.x;
    if (p.x == kHalf) return 1 + kHalf + p.y;
    if (p.y == kHalf) return 2 + kHalf - p.x;
    return 3 + kHalf - p.y;
}

/// Makes one vertex of those that rounding has spread about a point where four or more cells meet.
void weldVertices(VoronoiGraph& graph) {
    for (Point& vertex : graph.vertices) vertex = snapToSides(vertex);

    std::vector<int> weldedTo(graph.vertices.size());
    std::iota(weldedTo.begin(), weldedTo.end(), 0);
    const auto follow = [&](int& vertex) {
        if (vertex == VoronoiGraph::kOpenEnd) return false;
        while (weldedTo[vertex] != vertex) vertex = weldedTo[vertex] = weldedTo[weldedTo[vertex]];
        return true;
    };
    for (bool welded = true; std::exchange(welded, false);) {
        for (VoronoiGraph::Edge& edge : graph.edges) {
            const bool hasStart = follow(edge.start);
            const bool hasEnd = follow(edge.end);
            if (!hasStart || !hasEnd || edge.start == edge.end) continue;
            if (!Point::EqualsBoth(graph.vertices[edge.start], graph.vertices[edge.end])) continue;
            weldedTo[std::max(edge.start, edge.end)] = std::min(edge.start, edge.end);
            welded = true;
        }
    }
}

/// The stretch of two sites' bisector that lies in the square. It is worked out from the sites, because a
/// vertex far outside has too few digits left to aim by.
class Chord {
public:
    Chord(Point left, Point right) : origin_((left + right) / 2), direction_((right - left).perpendicular()) {
        narrow(origin_.x, direction_.x);
        narrow(origin_.y, direction_.y);
    }

    double positionOf(Point p) const { return dot(p - origin_, direction_) / direction_.sqrMagnitude(); }
    /// Whether any of it lies between two positions.
    bool reaches(double from, double to) const { return enters_ < leaves_ && from < leaves_ && to > enters_; }
    Point entry() const { return pointAt(enters_); }
    Point exit() const { return pointAt(leaves_); }

private:
    void narrow(double origin, double direction) {
        if (direction == 0) {
            if (std::abs(origin) >= kHalf) leaves_ = -kInfinity;
            return;
        }
        const double side = std::copysign(kHalf, direction);
        enters_ = std::max(enters_, (-side - origin) / direction);
        leaves_ = std::min(leaves_, (side - origin) / direction);
    }
    Point pointAt(double position) const { return snapToSides(origin_ + direction_ * position); }

    Point origin_;
    Point direction_;
    double enters_ = -kInfinity;
    double leaves_ = kInfinity;
};

/// Cuts the diagram of the plane down to the square and hands the edges to the cells.
class SquareCutter {
public:
    SquareCutter(std::span<const Point> sites, std::span<VoronoiCell> cells) : sites_(sites), cells_(cells) {}

    void addInnerEdges(const VoronoiGraph& graph);
    void addBorderEdges();

private:
    static constexpr int kNoSite = -1;

    /// A corner, or a place from which the border may belong to `site`, going counter-clockwise.
    struct Stop {
        double position;
        Point at;
        int site;
    };

    std::optional<Segment> cut(const VoronoiGraph& graph, const VoronoiGraph::Edge& edge) const;
    void addStop(Point at, int site) { stops_.push_back({borderPosition(at), at, site}); }
    int nearerSite(int a, int b, Point to) const;

    std::span<const Point> sites_;
    std::span<VoronoiCell> cells_;
    std::vector<Stop> stops_;
};

void SquareCutter::addInnerEdges(const VoronoiGraph& graph) {
    // One block, which never grows, holds them all and lives as long as any of them is held.
    const auto block = std::make_shared<std::vector<Segment>>();
    block->reserve(graph.edges.size());
    for (const VoronoiGraph::Edge& edge : graph.edges) {
        std::optional<Segment> inside = cut(graph, edge);
        if (!inside) continue;
        SegmentPtr segment(block, &block->emplace_back(std::move(*inside)));
        if (reachOf(segment->start) == kHalf) addStop(segment->start, edge.right);
        if (reachOf(segment->end) == kHalf) addStop(segment->end, edge.left);
        cells_[edge.left].segments.push_back(segment);
        cells_[edge.right].segments.push_back(std::move(segment));
    }
}

/// Nothing unless the edge runs through the inside of the square.
std::optional<Segment> SquareCutter::cut(const VoronoiGraph& graph, const VoronoiGraph::Edge& edge) const {
    constexpr Point kFarAway{kInfinity, kInfinity};
    const bool hasStart = edge.start != VoronoiGraph::kOpenEnd;
    const bool hasEnd = edge.end != VoronoiGraph::kOpenEnd;
    Point start = hasStart ? graph.vertices[edge.start] : kFarAway;
    Point end = hasEnd ? graph.vertices[edge.end] : kFarAway;

    if (reachOf(start) > kHalf || reachOf(end) > kHalf) {
        const Chord chord(sites_[edge.left], sites_[edge.right]);
        const double from = hasStart ? chord.positionOf(start) : -kInfinity;
        const double to = hasEnd ? chord.positionOf(end) : kInfinity;
        if (!chord.reaches(from, to)) return std::nullopt;
        if (reachOf(start) > kHalf) start = chord.entry();
        if (reachOf(end) > kHalf) end = chord.exit();
    }
    if (Point::EqualsBoth(start, end) || areOnOneSide(start, end)) return std::nullopt;
    return Segment(start, end);
}

void SquareCutter::addBorderEdges() {
    constexpr Point kFirstCorner{-kHalf, -kHalf};
    for (const Point corner : {kFirstCorner, {kHalf, -kHalf}, {kHalf, kHalf}, {-kHalf, kHalf}}) {
        addStop(corner, kNoSite);
    }
    std::ranges::sort(stops_, {}, [](const Stop& stop) { return std::pair(stop.position, stop.site); });
    addStop(kFirstCorner, kNoSite);

    int owner = kNoSite;
    for (auto from = stops_.begin(); from + 1 != stops_.end();) {
        const auto isElsewhere = [&](const Stop& stop) { return !Point::EqualsBoth(stop.at, from->at); };
        const auto to = std::find_if(from + 1, stops_.end() - 1, isElsewhere);
        // Taken a hair inside, as a bisector may run along the border itself.
        const Point middle = (from->at + to->at) / 2 * (1 - Point::PRECISION / 10);

        int heir = kNoSite;
        for (const Stop& stop : std::span(from, to)) heir = nearerSite(heir, stop.site, middle);
        if (heir != kNoSite) owner = heir;
        if (owner == kNoSite) {
            for (int site = 0; site < engine::countOf(sites_); ++site)
                owner = nearerSite(owner, site, middle);
        }
        cells_[owner].segments.push_back(makeSegment(from->at, to->at, true));
        from = to;
    }
}

/// Decided by the side of their bisector: the distances of two nudged sites differ by less than rounding.
int SquareCutter::nearerSite(int a, int b, Point to) const {
    if (a == kNoSite || b == kNoSite) return std::max(a, b);
    return dot(to - (sites_[a] + sites_[b]) / 2, sites_[b] - sites_[a]) > 0 ? b : a;
}

} // namespace

void VoronoiFortune::AssignData(std::span<const Point> sites) {
    cells.clear();
    sites_.clear();
    cells.reserve(sites.size());
    sites_.reserve(sites.size());
    for (const Point site : sites) {
        cells.push_back({.center = site});
        sites_.push_back(snapSite(site));
    }
    order_ = sweepOrder(sites_);
    if (std::ranges::adjacent_find(order_, {}, [this](int site) { return sites_[site]; }) != order_.end()) {
        separateDuplicates(sites_);
        order_ = sweepOrder(sites_);
    }
}

void VoronoiFortune::DoVoronoi() {
    if (sites_.empty()) return;
    for (VoronoiCell& cell : cells) {
        cell.segments.clear();
        cell.segments.reserve(kUsualEdgeCount);
    }
    VoronoiGraph graph = sweepSites(sites_, order_);
    weldVertices(graph);
    SquareCutter cutter(sites_, cells);
    cutter.addInnerEdges(graph);
    cutter.addBorderEdges();
}

} // namespace Mosa::Geom
