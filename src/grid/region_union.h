#pragma once

namespace Mosa {

class Region;

/// Replaces the points of `subject` by the longest outline of its union with `clip`, worked out by the
/// Clipper library on a lattice of five million steps to the unit. When they cover no area, `subject` is
/// left without points.
void uniteRegions(Region& subject, const Region& clip);

} // namespace Mosa
