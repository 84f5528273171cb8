/*
 * Joins loose frontier edges into simple outer rings and keeps a territory's regions in line with
 * them. `reshapeRegions` takes the rings of `outerContours` as polygons and empties the derived
 * points and segments, which `updateOutline` then fills again. Only after that can
 * `ComputeTerritoryRegionCells` share the cells out and `updateSortIndices` compare the bounds.
 */
#include "grid/territories/territory_regions.h"

#include "grid/cell.h"

#include <algorithm>

namespace Mosa {
namespace {

using Geom::Contour;
using Geom::Point;

constexpr std::size_t kFewestCorners = 3;

void addRing(std::vector<Point> ring, std::vector<Contour>& rings) {
    if (ring.size() < kFewestCorners) return;
    // The cross products add up to twice the signed area, starting with the edge that closes the
    // ring. The corners (0,0), (1,0), (1,1), (0,1) give 2 and stay; in the opposite order they
    // give -2 and are reversed.
    double twiceArea = cross(ring.back(), ring.front());
    for (std::size_t i = 1; i < ring.size(); ++i) twiceArea += cross(ring[i - 1], ring[i]);
    if (twiceArea < 0) std::ranges::reverse(ring);
    rings.emplace_back(std::move(ring));
}

/// A contour that passes a corner twice cannot be triangulated, so it is cut there.
void addSimpleRings(const Contour& contour, std::vector<Contour>& rings) {
    std::vector<Point> open;
    for (const Point point : contour.points) {
        const auto earlier =
            std::ranges::find_if(open, [&](Point other) { return Point::EqualsBoth(point, other); });
        // For A B C D B E, the second B cuts off B C D as a ring and leaves A B E. At a point not
        // seen before the range is empty, and `addRing` drops it for having too few corners.
        addRing({earlier, open.end()}, rings);
        open.erase(earlier, open.end());
        open.push_back(point);
    }
    addRing(std::move(open), rings);
}

/// Rings may share a corner but never an edge, so the middle of one edge speaks for the whole ring.
bool isEnclosed(const Contour& ring, const std::vector<Contour>& rings) {
    const Point probe = Point::Lerp(ring.points[0], ring.points[1], 0.5);
    // The ring itself is left out, since the probe lies on its own edge.
    return std::ranges::any_of(
        rings, [&](const Contour& other) { return &other != &ring && other.ContainsPoint(probe); });
}

} // namespace

std::vector<Contour> outerContours(const Geom::Connector& connector) {
    // Edges that form no polygon give no rings, and `reshapeRegions` then removes every region.
    const Geom::Polygon joined = connector.ToPolygon().value_or(Geom::Polygon{});
    std::vector<Contour> rings;
    for (const Contour& contour : joined.contours) addSimpleRings(contour, rings);

    std::vector<Contour> outer;
    for (const Contour& ring : rings) {
        if (!isEnclosed(ring, rings)) outer.push_back(ring);
    }
    return outer;
}

void reshapeRegions(Territory& territory, std::vector<Contour> contours) {
    auto& regions = territory.regions;
    for (; regions.size() > contours.size(); regions.pop_back()) regions.back()->DestroySurface();
    // Without any region the first is made new, so that `front()` exists for the clones after it.
    while (regions.size() < contours.size())
        regions.push_back(regions.empty() ? std::make_unique<Region>(&territory) : regions.front()->Clone());

    for (std::size_t i = 0; i < regions.size(); ++i) {
        regions[i]->polygon = Geom::Polygon(std::move(contours[i].points));
        regions[i]->points.clear();
        regions[i]->segments.clear();
    }
}

void updateOutline(Region& region, engine::Vec2 gridCenter, engine::Vec2 gridScale) {
    if (region.polygon.contours.empty()) return;
    const Contour& contour = region.polygon.contours.front();
    contour.GetVector2Points(gridCenter, gridScale, region.points);
    region.UpdateBounds();

    region.segments.clear();
    // The modulo closes the outline: of four points, the last segment runs from 3 back to 0.
    for (std::size_t i = 0, count = contour.points.size(); i < count; ++i)
        region.segments.push_back(Geom::makeSegment(contour.points[i], contour.points[(i + 1) % count]));
}

void ComputeTerritoryRegionCells(const Territory& territory, Region& region) {
    region.cells = territory.cells;
    // A single region holds all the cells, so no centre needs testing.
    if (territory.regions.size() == 1) return;
    std::erase_if(region.cells, [&](const Cell* cell) {
        return !region.Contains(cell->scaledCenter.x, cell->scaledCenter.y);
    });
}

void updateSortIndices(std::span<Region* const> sortedRegions) {
    for (std::size_t i = 0; i < sortedRegions.size(); ++i) {
        const engine::Rect& bounds = sortedRegions[i]->rect2D;
        const auto liesWithin = [&](const Region* smaller) {
            return bounds.contains(smaller->rect2D.min()) && bounds.contains(smaller->rect2D.max());
        };
        // Counts the smaller regions whose bounds lie wholly within this one's: three nested
        // regions get 0, 1 and 2, and one that holds no other gets 0. Looking at the first `i` is
        // enough, as larger bounds cannot fit into smaller ones.
        sortedRegions[i]->sortIndex =
            static_cast<int>(std::ranges::count_if(sortedRegions.first(i), liesWithin));
    }
}

} // namespace Mosa
