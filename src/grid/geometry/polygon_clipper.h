#pragma once

#include "grid/geometry/polygon.h"

#include <optional>
#include <utility>

namespace Mosa::Geom {

enum class PolygonOp { UNION = 0, INTERSECTION = 1, DIFFERENCE = 2, XOR = 3 };

/// Boolean operations on two polygons, by the plane sweep of Martínez, Rueda and Feito (2009).
///
/// Where the polygons' bounds meet, only the longest outline of the result is kept. A sweep of more than
/// `kMaxEvents` events is given up: it is logged and has no result.
class PolygonClipper {
public:
    static constexpr int kMaxEvents = 10'000;

    PolygonClipper(Polygon subjectPolygon, Polygon clippingPolygon)
        : subject(std::move(subjectPolygon)), clipping(std::move(clippingPolygon)) {}

    /// A result also becomes the subject. Nothing when no area is left or the sweep was given up.
    std::optional<Polygon> Compute(PolygonOp operation);

    Polygon subject;
    Polygon clipping;
};

} // namespace Mosa::Geom
