#pragma once

#include "engine/physics/collider.h"
#include "engine/render/mesh.h"

namespace engine {

/// The triangles of a mesh, which rays hit from the front only.
class MeshCollider : public Collider {
public:
    explicit MeshCollider(std::shared_ptr<Mesh> shape = nullptr) : mesh(std::move(shape)) {}

    std::shared_ptr<Mesh> mesh;

    Bounds bounds() const override;
    std::optional<RayHit> intersect(const Ray& ray) override;
};

} // namespace engine
