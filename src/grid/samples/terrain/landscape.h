#pragma once

/// The ground of the terrain samples.

#include "engine/terrain/terrain.h"
#include "grid/samples/stage/stage.h"

namespace samples {

/// Grassy, gently rolling, and with a corner at the origin.
Ref<Terrain> addLandscape(Vec3 size);
Ref<Cellmosaic> addGridOn(Ref<Terrain> terrain, GridSettings settings);

/// Heights for the grid's terrain: noise that repeats `steepness` times along each side and drifts with the
/// game's time, at most `strength` high.
HeightMap noiseHeights(const Cellmosaic& grid, float steepness, float strength);
/// Gives the grid's terrain these heights, in full detail, and generates the grid anew on it.
void reshapeTerrain(Cellmosaic& grid, HeightMap heights);

} // namespace samples
