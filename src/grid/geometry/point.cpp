/*
 * Normalises, hashes and prints a point; normalising tests the length first, so a vector of no
 * length never reaches the division.
 */
#include "grid/geometry/point.h"

#include "grid/fast_math.h"

#include <fmt/core.h>

namespace Mosa::Geom {

Point Point::normalized() const {
    const double length = magnitude();
    return length > 0 ? *this / length : zero;
}

int Point::GetHashCode() const {
    return FastMath::wrapToInt(x * 1e8 + y * 1e10);
}

std::string Point::ToString() const {
    return fmt::format("x:{:.5f} y:{:.5f}", x, y);
}

} // namespace Mosa::Geom
