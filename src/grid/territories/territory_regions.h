#pragma once

/// Turns a territory's frontier into one region for each of its parts.

#include "grid/geometry/connector.h"
#include "grid/territory.h"

#include <span>
#include <vector>

namespace Mosa {

/// The rings that the connector's edges close, counter-clockwise, without the holes and what lies in them.
/// Parts that touch only at a corner each get their own.
std::vector<Geom::Contour> outerContours(const Geom::Connector& connector);

/// Gives the territory one region for each contour. Those that it has are reused, with their surfaces and
/// looks; further ones copy the first one's look.
void reshapeRegions(Territory& territory, std::vector<Geom::Contour> contours);

/// Derives a region's points, bounds and segments from its polygon.
void updateOutline(Region& region, engine::Vec2 gridCenter, engine::Vec2 gridScale);

void ComputeTerritoryRegionCells(const Territory& territory, Region& region);

/// `sortedRegions` run from the smallest bounds to the largest.
void updateSortIndices(std::span<Region* const> sortedRegions);

} // namespace Mosa
