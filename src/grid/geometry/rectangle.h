#pragma once

#include <string>

namespace Mosa::Geom {

/// An upright bounding rectangle whose comparisons allow for `Point::PRECISION`.
struct Rectangle {
    double minX = 0;
    double minY = 0;
    double width = 0;
    double height = 0;

    double right() const { return minX + width; }
    double top() const { return minY + height; }

    Rectangle Union(const Rectangle& other) const;
    /// Touching counts.
    bool Intersects(const Rectangle& other) const;
    std::string ToString() const;
};

} // namespace Mosa::Geom
