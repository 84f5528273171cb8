#pragma once

namespace Mosa::Geom {

/// Whether a closed ring of points (anything with `x` and `y`) encloses a position, by the even-odd rule.
/// Left and bottom edges are inside, right and top ones outside.
template <class Ring, class Number>
bool ringContains(const Ring& ring, Number x, Number y) {
    if (ring.empty()) return false;
    bool inside = false;
    auto a = ring.back();
    for (const auto& b : ring) {
        if ((a.y <= y) != (b.y <= y) && x < (a.x - b.x) * (y - b.y) / (a.y - b.y) + b.x) inside = !inside;
        a = b;
    }
    return inside;
}

} // namespace Mosa::Geom
