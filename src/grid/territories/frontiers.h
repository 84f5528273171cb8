#pragma once

#include "grid/cell.h"
#include "grid/territory.h"

#include <vector>

namespace Mosa {

/// In `Segment::territoryIndex`, for an edge that both sides claim and for one that neither draws.
inline constexpr int kSharedFrontier = -1;
inline constexpr int kUnownedFrontier = -9;

/// An edge with a territory on one side and something else on the other.
struct Frontier {
    Geom::SegmentPtr segment;
    /// The cells on its two sides, the lower index first; -1 where there is none.
    int cell1 = -1;
    int cell2 = -1;
};

/// Finds the frontiers in one pass over the cells, notes on their segments who disputes and who draws them,
/// and rebuilds each territory's lists of cells and neighbours.
///
/// A hidden cell counts as outside its territory unless the territory encloses it, so every outline closes.
std::vector<Frontier> findFrontiers(const CellList& cells, const TerritoryList& territories);

} // namespace Mosa
