#pragma once

/// The sheet that shows a fog. It lies in its object's x-z plane and faces up.

#include "engine/render/mesh_renderer.h"
#include "services/prelude.h"

namespace vell {

/// Gives `plane` the sheet and its material, fitted to a map of that size. The sheet reaches well beyond the
/// map, where it repeats the map's border.
Ref<MeshRenderer> addFogPlane(Ref<Object> plane, Vec2 mapSize, Color cloudColor);
void fitFogPlane(Ref<Object> plane, Vec2 mapSize);

} // namespace vell
