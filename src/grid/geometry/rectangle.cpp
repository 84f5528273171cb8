/*
 * Joins and compares bounding boxes so that differences within the tolerance do not count.
 */
#include "grid/geometry/rectangle.h"

#include "grid/geometry/point.h"

#include <fmt/core.h>

namespace Mosa::Geom {

Rectangle Rectangle::Union(const Rectangle& other) const {
    // A bound moves only when the other lies at least 1e-8 further out: 0 stays 0 against -5e-9.
    const auto lower = [](double own, double its) { return own - its >= Point::PRECISION ? its : own; };
    const auto higher = [](double own, double its) { return its - own >= Point::PRECISION ? its : own; };
    const double x = lower(minX, other.minX);
    const double y = lower(minY, other.minY);
    return {x, y, higher(right(), other.right()) - x, higher(top(), other.top()) - y};
}

bool Rectangle::Intersects(const Rectangle& other) const {
    // Boxes meet unless a gap on either axis exceeds the tolerance, so boxes 5e-9 apart still
    // intersect.
    return other.minX - right() <= Point::PRECISION && minX - other.right() <= Point::PRECISION &&
           other.minY - top() <= Point::PRECISION && minY - other.top() <= Point::PRECISION;
}

std::string Rectangle::ToString() const {
    return fmt::format("minX:{} minY:{} width:{} height:{}", minX, minY, width, height);
}

} // namespace Mosa::Geom
