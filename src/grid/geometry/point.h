#pragma once

#include "engine/core/math.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Mosa::Geom {

/// A position or direction in the plane, in double precision.
///
/// `==` is exact and `EqualsBoth` allows for rounding. The latter is not transitive: never sort or hash by
/// it.
struct Point {
    static constexpr double PRECISION = 1e-8;
    /// Every layout fills the square from minus this to plus this on both axes.
    static constexpr double kHalfSide = 0.5;
    static const Point zero;

    double x = 0;
    double y = 0;

    static bool EqualsBoth(Point a, Point b) {
        return std::abs(a.x - b.x) < PRECISION && std::abs(a.y - b.y) < PRECISION;
    }
    /// `t` is not clamped.
    static Point Lerp(Point a, Point b, double t) { return a + (b - a) * t; }
    static double Distance(Point a, Point b) { return (b - a).magnitude(); }
    static Point from(engine::Vec2 v) { return {v.x, v.y}; }

    double sqrMagnitude() const { return x * x + y * y; }
    double magnitude() const { return std::sqrt(sqrMagnitude()); }
    /// The zero vector stays zero.
    Point normalized() const;
    void Normalize() { *this = normalized(); }
    Point Offset(double dx, double dy) const { return {x + dx, y + dy}; }
    /// Turned a quarter counter-clockwise.
    Point perpendicular() const { return {-y, x}; }

    void CropBottom() { y = std::max(y, -kHalfSide); }
    void CropRight() { x = std::min(x, kHalfSide); }

    engine::Vec2 vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    engine::Vec3 vector3() const { return {vector2(), 0}; }
    /// Wraps to 32 bits.
    int GetHashCode() const;
    std::string ToString() const;

    Point operator+(Point p) const { return {x + p.x, y + p.y}; }
    Point operator-(Point p) const { return {x - p.x, y - p.y}; }
    Point operator-() const { return {-x, -y}; }
    Point operator*(double k) const { return {x * k, y * k}; }
    Point operator/(double k) const { return {x / k, y / k}; }
    bool operator==(const Point&) const = default;
};

inline constexpr Point Point::zero{};

inline double dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}

/// Positive when `b` points to the left of `a`.
inline double cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}

/// The exact order in which a sweep from the left meets points: by x, then by y.
inline bool sweepsBefore(Point a, Point b) {
    return a.x < b.x || (a.x == b.x && a.y < b.y);
}

} // namespace Mosa::Geom
