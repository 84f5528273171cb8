#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// The ground of the `Terrain` on the same object, which rays hit from above only. Without one nothing hits.
class TerrainCollider : public Collider {
public:
    Bounds bounds() const override;
    std::optional<RayHit> intersect(const Ray& ray) override;
};

} // namespace engine
