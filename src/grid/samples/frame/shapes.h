#pragma once

/// Plain solids to furnish the samples with. Each mesh is one unit across, about its origin.

#include "engine/render/mesh_renderer.h"
#include "grid/samples/frame/sample.h"

namespace samples {

std::shared_ptr<Mesh> boxMesh();
std::shared_ptr<Mesh> sphereMesh();

/// A lit mesh on a new object, without a collider. The position is in the parent's space.
Ref<MeshRenderer> addSolid(Ref<Object> parent, std::string name, std::shared_ptr<Mesh> mesh, Color color,
                           Vec3 position = {}, Vec3 scale = Vec3{1});

} // namespace samples
