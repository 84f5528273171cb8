#pragma once

#include "grid/geometry/segment.h"
#include "grid/lines/line_mesh.h"

namespace Mosa {

/// The frontier lines that one territory draws, or those that two share.
struct TerritoryMesh {
    /// `kSharedFrontier` for the shared ones.
    int territoryIndex = -1;
    /// What `points` were traced from. An incremental redraw traces again only where these have changed.
    Geom::SegmentList edges;
    LinePoints points;
};

} // namespace Mosa
