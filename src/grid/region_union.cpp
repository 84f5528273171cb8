/*
 * Merges two outlines by way of Clipper, which works on integers: the points are scaled up, united
 * and scaled back, and SetPoints then renews the subject's bounds.
 */
#include "grid/region_union.h"

#include "grid/region.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>

namespace Mosa {
namespace {

constexpr float MULTIPLIER = 5'000'000;

ClipperLib::Path toPath(const Region& region) {
    ClipperLib::Path path;
    for (const engine::Vec2 p : region.points) {
        // The cast cuts off towards zero; 0.25 becomes 1,250,000.
        path.emplace_back(static_cast<ClipperLib::cInt>(p.x * MULTIPLIER),
                          static_cast<ClipperLib::cInt>(p.y * MULTIPLIER));
    }
    return path;
}

std::vector<engine::Vec2> toPoints(const ClipperLib::Path& path) {
    std::vector<engine::Vec2> points;
    for (const ClipperLib::IntPoint& p : path) points.push_back(engine::Vec2(p.X, p.Y) / MULTIPLIER);
    return points;
}

} // namespace

void uniteRegions(Region& subject, const Region& clip) {
    ClipperLib::Clipper clipper;
    clipper.AddPath(toPath(subject), ClipperLib::ptSubject, true);
    clipper.AddPath(toPath(clip), ClipperLib::ptClip, true);
    ClipperLib::Paths solution;
    clipper.Execute(ClipperLib::ctUnion, solution, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);

    // Longest means most points, not greatest length or area, and the first wins a tie. Holes and
    // separate parts are dropped.
    const auto longest = std::ranges::max_element(solution, {}, std::ranges::size);
    subject.SetPoints(longest == solution.end() ? std::vector<engine::Vec2>{} : toPoints(*longest));
}

} // namespace Mosa
