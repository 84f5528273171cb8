/*
 * Measures closed outlines, scales them for output and tests whether they hold a point. A ring
 * does not repeat its first point, so code that needs the closing edge wraps round to it.
 */
#include "grid/geometry/polygon.h"

#include "grid/fast_math.h"

namespace Mosa::Geom {
namespace {

/// Rounding makes the copies of one corner, which each cell works out for itself, the same float.
constexpr int kCornerDecimals = 7;

} // namespace

Rectangle Contour::boundingBox() const {
    if (points.empty()) return {};
    Point min = points.front();
    Point max = min;
    for (const Point p : points) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

void Contour::GetVector2Points(engine::Vec2 center, engine::Vec2 scale,
                               std::vector<engine::Vec2>& scaled) const {
    scaled.clear();
    scaled.reserve(points.size());
    for (Point p : points) {
        // `p` is a copy, so rounding leaves the contour's own points as they were.
        FastMath::Round(p.x, p.y, kCornerDecimals);
        scaled.push_back(center + p.vector2() * scale);
    }
}

Segment Contour::GetSegment(int i) const {
    return {points.at(i), points[(i + 1) % points.size()]};
}

bool Contour::ContainsPoint(Point point) const {
    if (points.empty()) return false;
    bool inside = false;
    Point a = points.back();
    for (const Point b : points) {
        // Exactly one end lies at or below the point's height, so the division is never by zero.
        // In a square from 0 to 1, (0.5, 0) crosses the right side alone and is inside.
        if ((a.y <= point.y) != (b.y <= point.y) && point.x < std::max(a.x, b.x) &&
            point.x <= a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y)) {
            inside = !inside;
        }
        a = b;
    }
    return inside;
}

std::optional<Rectangle> Polygon::boundingBox() const {
    std::optional<Rectangle> bounds;
    for (const Contour& contour : contours) {
        bounds = bounds ? bounds->Union(contour.boundingBox()) : contour.boundingBox();
    }
    return bounds;
}

} // namespace Mosa::Geom
