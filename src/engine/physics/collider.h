#pragma once

#include "engine/scene/object.h"

#include <limits>
#include <optional>
#include <vector>

namespace engine {

class Collider;

struct RayHit {
    Ref<Collider> collider;
    float distance = 0;
    Vec3 point{};
    Vec3 normal{};
};

/// A shape that rays, and so the pointer, can hit.
class Collider : public Listed<Collider> {
public:
    /// The world box around the shape.
    virtual Bounds bounds() const = 0;
    /// A ray that starts inside the shape does not hit it. The ray's direction has length 1.
    virtual std::optional<RayHit> intersect(const Ray& ray) = 0;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 boxSize = Vec3{1}, Vec3 boxCenter = {}) : size(boxSize), center(boxCenter) {}

    /// In the object's own space; one side may be 0.
    Vec3 size;
    Vec3 center;

    Bounds bounds() const override;
    std::optional<RayHit> intersect(const Ray& ray) override;
};

inline constexpr float kEndless = std::numeric_limits<float>::infinity();

/// Every active collider on the ray, nearest first.
std::vector<RayHit> raycastAll(const Ray& ray, float maxDistance = kEndless, std::uint32_t layerMask = ~0u);
std::optional<RayHit> raycast(const Ray& ray, float maxDistance = kEndless, std::uint32_t layerMask = ~0u);

} // namespace engine
