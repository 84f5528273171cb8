#pragma once

#include "grid/lattice.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Mosa {

namespace PathFinding {
class IPathFinder;
}

/// What a grid keeps from one search or query to the next.
struct PathState {
    PathState();
    ~PathState();

    /// Null until the first search.
    std::unique_ptr<PathFinding::IPathFinder> finder;
    /// The grid that the finder was made for.
    Lattice finderLattice;
    int finderCellCount = 0;

    /// The mask that the cells' clearances hold for; none while they are stale.
    std::optional<int> clearanceCellGroupMask;
    /// `watchedRevision` when they were worked out: a cell's fields may also be set directly.
    std::uint64_t clearanceRevision = 0;

    /// A cell whose `iteration` equals this is known to be in reach, or in sight, in the present query.
    int cellIteration = 0;
    std::vector<int> tempListCells;
};

} // namespace Mosa
