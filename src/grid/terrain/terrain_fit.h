#pragma once

#include "grid/surface_interior.h"

namespace Mosa {

/// What a grid remembers of the terrain that it was last fitted to.
struct TerrainFit {
    RoughnessMap roughnessMap() const;

    float terrainWidth = 0;
    float terrainDepth = 0;
    float maxRoughnessWorldSpace = 0;
    /// The next fit must read the terrain again.
    bool gridNeedsUpdate = false;
};

} // namespace Mosa
