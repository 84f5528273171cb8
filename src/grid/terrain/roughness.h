#pragma once

#include "engine/terrain/height_map.h"

namespace Mosa {

/// Height samples along each side of a block.
inline constexpr int TERRAIN_CHUNK_SIZE = 8;

/// For each block of the heights, how far apart the points of a surface may lie there, as a share of the
/// terrain's width: one sample on rough ground, a block or a run of blocks on smooth. Heights too few to fill
/// a block make one all the same.
engine::SampleMap<float> computeRoughness(const engine::HeightMap& heights, float gridRoughness);

} // namespace Mosa
