#pragma once

/// Closed outlines. Both types are plain values: a copy shares nothing with its source.

#include "grid/geometry/point.h"
#include "grid/geometry/rectangle.h"
#include "grid/geometry/segment.h"

#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace Mosa::Geom {

/// A ring of points; the last joins the first and is not a repeat of it.
struct Contour {
    std::vector<Point> points;

    Contour() = default;
    explicit Contour(std::vector<Point> ring) : points(std::move(ring)) {}

    void Add(Point point) { points.push_back(point); }
    void AddRange(std::span<const Point> more) { points.insert(points.end(), more.begin(), more.end()); }
    void SetPoints(std::vector<Point> ring) { points = std::move(ring); }
    void Clear() { points.clear(); }
    Contour Clone() const { return *this; }

    /// All zero without points.
    Rectangle boundingBox() const;
    /// Fills `scaled` with the points, rounded to seven places, then scaled and moved to `center`.
    void GetVector2Points(engine::Vec2 center, engine::Vec2 scale, std::vector<engine::Vec2>& scaled) const;
    /// The edge that leaves point `i`.
    Segment GetSegment(int i) const;
    /// By the even-odd rule. A bottom edge is inside and a top edge outside.
    bool ContainsPoint(Point point) const;
};

/// Any number of contours; with none, it is no shape at all.
struct Polygon {
    std::vector<Contour> contours;

    Polygon() = default;
    explicit Polygon(std::vector<Point> ring) { contours.emplace_back(std::move(ring)); }

    void AddContour(Contour contour) { contours.push_back(std::move(contour)); }
    void Clear() { contours.clear(); }
    Polygon Clone() const { return *this; }

    /// Nothing without contours.
    std::optional<Rectangle> boundingBox() const;
};

} // namespace Mosa::Geom
