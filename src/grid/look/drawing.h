#pragma once

/// Makes the mesh objects that fill regions.

#include "grid/look/surface_cache.h"

#include <string>
#include <vector>

namespace Mosa::Drawing {

/// Counter-clockwise.
Vec2 RotatePoint(Vec2 pointToRotate, Vec2 centerPoint, float angleInDegrees);

/// A new child of `parent`, on its layer, that draws the triangles.
Ref<engine::MeshRenderer> CreateSurface(std::string name, Ref<Object> parent, std::vector<Vec3> surfPoints,
                                        std::vector<int> indices, MaterialPtr material, const SurfaceUvs& uvs,
                                        int sortingOrder);

} // namespace Mosa::Drawing
