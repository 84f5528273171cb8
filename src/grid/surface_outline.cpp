/*
 * Builds the ring of points that a region's surface is triangulated from, and the holes in it.
 * `GetPolygon` scales the region's segments, joins them to one outline, drops points that nearly
 * coincide, then pads and shifts the rest and gives them heights. `SubstractInsideTerritories`
 * runs after it on the same polygon: it copies the enclosed regions, enlarges them, merges those
 * that overlap and adds the results as holes. It numbers hole points from the outline's size, so
 * the outline has to be complete by then.
 */
#include "grid/surface_outline.h"

#include "grid/admin_entity.h"
#include "grid/geometry/connector.h"
#include "grid/region.h"
#include "grid/region_union.h"
#include "grid/types.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>

namespace Mosa {
namespace {

using Geom::Point;
using Geom::TriangulationRing;

constexpr double kShiftPerPoint = 1e-6;
constexpr double kPaddingUnit = 0.01;
constexpr double kLevelTolerance = 1e-6;
/// Inner regions grow by this share, so that those which touch overlap and can be merged.
constexpr float kHoleGrowth = 0.01f;
constexpr double kHoleShrink = 0.001;

/// Adds an edge in as many pieces as it takes to follow the ground.
void SurfaceSegmentForSurface(Point start, Point end, const Ground& ground, Geom::Connector& connector) {
    // An edge shorter than two vertex distances gives 0 or 1, so the loop is skipped and it is
    // added whole.
    const int steps = static_cast<int>(Point::Distance(start, end) / MIN_VERTEX_DISTANCE);
    float pieceHeight = steps > 1 ? ground.heightAt(start) : 0;
    Point pieceStart = start;
    Point previous = start;
    for (int i = 1; i < steps; ++i) {
        const Point sample = Point::Lerp(start, end, static_cast<double>(i) / steps);
        const float height = ground.heightAt(sample);
        // The height is compared with the piece's start, not with the last sample, so a gentle
        // slope is split too. With a limit of 0.1, a start at 0 and samples at 0.06 and 0.12, the
        // second sample closes the piece at the first and begins a new one at itself.
        if (std::abs(height - pieceHeight) > ground.maxRoughness) {
            // When the piece has only just begun, this part would have no length.
            if (previous != pieceStart) connector.Add(pieceStart, previous);
            connector.Add(previous, sample);
            pieceStart = sample;
            pieceHeight = height;
        }
        previous = sample;
    }
    connector.Add(pieceStart, end);
}

std::optional<Geom::Polygon> joinSegments(const Region& region, const OutlineSettings& settings) {
    const auto toLocal = [&](Point p) {
        return Point{p.x * settings.gridScale.x, p.y * settings.gridScale.y} +
               Point::from(settings.gridCenter);
    };
    const bool followsGround = !region.isFlat && settings.ground.sample;
    Geom::Connector connector;
    for (const Geom::SegmentPtr& segment : region.segments) {
        if (followsGround) {
            SurfaceSegmentForSurface(toLocal(segment->start), toLocal(segment->end), settings.ground,
                                     connector);
        } else {
            connector.Add(toLocal(segment->start), toLocal(segment->end));
        }
    }
    return connector.ToPolygonFromLargestLineStrip();
}

std::vector<Point> withoutNearDuplicates(const std::vector<Point>& points) {
    const double reach = std::sqrt(SQR_MIN_VERTEX_DIST);
    std::vector<Point> kept;
    // Sorted by x, so a point is measured against those within reach on that axis instead of all.
    // The first of a cluster stays, in outline order.
    std::multimap<double, Point> keptByX;
    for (const Point p : points) {
        const auto isTooNear = [&](const auto& other) { return Point::Distance(p, other.second) < reach; };
        if (std::any_of(keptByX.lower_bound(p.x - reach), keptByX.upper_bound(p.x + reach), isTooNear)) {
            continue;
        }
        kept.push_back(p);
        keptByX.emplace(p.x, p);
    }
    return kept;
}

/// A corner between the points before and after it on a counter-clockwise outline.
struct Corner {
    Point before;
    Point at;
    Point after;
};

Point boxPaddingDirection(const Corner& corner) {
    const auto& [before, at, after] = corner;
    // At the lower right corner of a square the outline comes from the left and leaves upwards:
    // `headsLeft` is false and `headsUp` true, which gives right and down, away from the square.
    const bool headsLeft = before.x > at.x - kLevelTolerance && after.x < at.x + kLevelTolerance;
    const bool headsUp = before.y < at.y + kLevelTolerance && after.y > at.y - kLevelTolerance;
    return Point{headsUp ? 1.0 : -1.0, headsLeft ? 1.0 : -1.0} / std::numbers::sqrt2;
}

Point hexagonalPaddingDirection(const Corner& corner) {
    const Point heading = corner.after - corner.before;
    const Point toMiddle = (corner.before + corner.after) / 2 - corner.at;
    // On a straight stretch the middle gives no direction, but the stretch does.
    if (toMiddle.magnitude() < kLevelTolerance) return -heading.perpendicular().normalized();

    // The middle lies inside at a convex corner and outside in a notch. The outside is to the
    // right of the heading, so going right with the middle above, as from (0, 0) over (1, -0.5) to
    // (2, 0), means inside, and the direction is turned to point down.
    const bool pointsOutwards = (heading.x < -kLevelTolerance && toMiddle.y > -kLevelTolerance) ||
                                (heading.y < -kLevelTolerance && toMiddle.x < kLevelTolerance) ||
                                (heading.x > kLevelTolerance && toMiddle.y < kLevelTolerance) ||
                                (heading.y > kLevelTolerance && toMiddle.x > -kLevelTolerance);
    return (pointsOutwards ? toMiddle : -toMiddle).normalized();
}

/// Halfway between the outward normals of the two edges, however unequal their lengths.
Point bisectingDirection(const Corner& corner) {
    const Point heading = (corner.at - corner.before).normalized() + (corner.after - corner.at).normalized();
    return -heading.perpendicular().normalized();
}

Point paddingDirection(const Corner& corner, const Region& region, const OutlineSettings& settings) {
    switch (settings.paddingStyle) {
    case PaddingStyle::BoxTerritory: return boxPaddingDirection(corner);
    case PaddingStyle::HexagonalTerritory:
        // A slope cuts the edges into uneven pieces, whose middles point anywhere.
        return settings.ground.sample ? bisectingDirection(corner) : hexagonalPaddingDirection(corner);
    case PaddingStyle::Radial: break;
    }
    return (corner.at - Point::from(region.rect2D.center())).normalized();
}

/// `serial` counts the points of the outline and then those of the holes.
Point shifted(Point p, std::size_t serial) {
    // The fourth point has serial 3 and moves by 2.000003 on both axes.
    const double shift = kTriangulationShift + static_cast<double>(serial) * kShiftPerPoint;
    return p.Offset(shift, shift);
}

using RegionList = std::vector<std::unique_ptr<Region>>;

RegionList grownRegionsInside(const Region& region, std::span<Region* const> candidates) {
    RegionList inner;
    for (const Region* other : candidates) {
        if (other == &region || other->points.size() < 3 || !region.ContainsRegion(*other)) continue;
        // Growing and merging change a region, so they work on clones and leave the candidates as
        // they are.
        inner.push_back(other->Clone());
        inner.back()->Enlarge(kHoleGrowth);
        // With the old bounds, regions that only overlap now that they have grown would count as apart.
        inner.back()->UpdateBounds();
    }
    return inner;
}

// Returns after one merge, because the erase invalidates the iterators and the larger region may
// now meet one already passed. The caller repeats it until no pair is left; each merge shortens
// the list, so that ends.
bool mergeOnePair(RegionList& regions) {
    for (auto first = regions.begin(); first != regions.end(); ++first) {
        for (auto second = first + 1; second != regions.end(); ++second) {
            if (!(*first)->Intersects(**second)) continue;
            uniteRegions(**first, **second);
            regions.erase(second);
            return true;
        }
    }
    return false;
}

/// Empty when the region has fewer than three distinct points.
TriangulationRing makeHole(const Region& region, const Ground& ground, std::size_t firstSerial) {
    std::vector<Point> points(region.points.size());
    std::ranges::transform(region.points, points.begin(), Point::from);
    points = withoutNearDuplicates(points);
    if (points.size() < 3) return {};

    Point mean;
    for (const Point p : points) mean = mean + p / static_cast<double>(points.size());
    TriangulationRing hole;
    for (const Point p : points) {
        // The height is read at the unmoved point. The shrink draws a point 0.5 from the mean in
        // by 0.0005.
        hole.push_back(
            {shifted(Point::Lerp(p, mean, kHoleShrink), firstSerial + hole.size()), ground.heightAt(p)});
    }
    return hole;
}

} // namespace

std::optional<Geom::TriangulationPolygon> GetPolygon(const Region& region, const OutlineSettings& settings) {
    const std::optional<Geom::Polygon> joined = joinSegments(region, settings);
    if (!joined) return std::nullopt;
    const std::vector<Point> points = withoutNearDuplicates(joined->contours.front().points);
    const std::size_t count = points.size();
    if (count < 3) return std::nullopt;

    const Ground& ground = settings.ground;
    // A flat region takes one height, that at its entity's centre, for the whole outline.
    const float level = region.isFlat ? ground.heightAt(Point::from(region.entity->GetScaledCenter())) : 0;
    Geom::TriangulationPolygon polygon;
    polygon.outline.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Adding the count before subtracting keeps the unsigned index from wrapping: with 4
        // points, the one before 0 is 3.
        const Corner corner{points[(i + count - 1) % count], points[i], points[(i + 1) % count]};
        const Point padding = paddingDirection(corner, region, settings) * (settings.padding * kPaddingUnit);
        polygon.outline.push_back(
            {shifted(corner.at + padding, i), region.isFlat ? level : ground.heightAt(corner.at)});
    }
    return polygon;
}

bool SubstractInsideTerritories(const Region& region, std::span<Region* const> territoryRegions,
                                const Ground& ground, Geom::TriangulationPolygon& polygon) {
    RegionList inner = grownRegionsInside(region, territoryRegions);
    while (mergeOnePair(inner)) continue;

    std::size_t serial = polygon.outline.size();
    for (const std::unique_ptr<Region>& merged : inner) {
        TriangulationRing hole = makeHole(*merged, ground, serial);
        // The size is counted before the ring is moved away, so the next hole goes on from the
        // last serial used.
        serial += hole.size();
        if (!hole.empty()) polygon.holes.push_back(std::move(hole));
    }
    return serial > polygon.outline.size();
}

} // namespace Mosa
