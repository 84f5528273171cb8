/*
 * Finds where rays meet box colliders and gathers the hits of all active colliders. raycastAll
 * brings the direction to length 1, which intersect relies on to return world distances, then
 * filters by layer and distance and sorts; raycast takes the first of the result.
 */
#include "engine/physics/collider.h"

namespace engine {

Bounds BoxCollider::bounds() const {
    Bounds box = Bounds::around(object()->toWorld(center), {});
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the number choose the sides: corner 5 is binary 101 and gives (1, 0,
        // 1).
        const Vec3 side{corner & 1, corner >> 1 & 1, corner >> 2};
        box.include(object()->toWorld(center + size * (side - 0.5f)));
    }
    return box;
}

std::optional<RayHit> BoxCollider::intersect(const Ray& ray) {
    // In the box's own axes but at the world's scale, so that a flattened box still has a front.
    const Quat rotation = object()->rotation();
    const Vec3 origin = glm::conjugate(rotation) * (ray.origin - object()->toWorld(center));
    const Vec3 direction = glm::conjugate(rotation) * ray.direction;
    const Vec3 half = glm::abs(size * object()->worldScale()) / 2.0f;

    // The ray is inside the box between the last near side it crosses and the first far side. From
    // -5 towards a box of half size 1, one axis gives entry 4 and exit 6.
    float entry = -kEndless;
    float exit = kEndless;
    Vec3 normal{};
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0) {
            // A ray parallel to these two sides never crosses them, so it must already run between
            // them; this also avoids dividing by 0.
            if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        const float facing = direction[axis] > 0 ? -1 : 1;
        const float nearSide = (facing * half[axis] - origin[axis]) / direction[axis];
        exit = std::min(exit, (-facing * half[axis] - origin[axis]) / direction[axis]);
        if (nearSide <= entry) continue;
        entry = nearSide;
        normal = {};
        normal[axis] = facing;
    }
    // A negative entry means that the ray starts inside the box or beyond it. Equal values still
    // hit, which lets a side of size 0 work.
    if (entry < 0 || entry > exit) return std::nullopt;
    return RayHit{this, entry, ray.at(entry), rotation * normal};
}

std::vector<RayHit> raycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    std::vector<RayHit> hits;
    // A zero direction cannot be normalized.
    if (ray.direction == Vec3{}) return hits;
    const Ray unit{ray.origin, glm::normalize(ray.direction)};
    for (Collider* collider : Collider::allActive()) {
        if ((layerMask >> collider->object()->layer & 1) == 0) continue;
        const std::optional<RayHit> hit = collider->intersect(unit);
        if (hit && hit->distance <= maxDistance) hits.push_back(*hit);
    }
    // Stable, so colliders at equal distance keep their order in the active list.
    std::stable_sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
    return hits;
}

std::optional<RayHit> raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    const std::vector<RayHit> hits = raycastAll(ray, maxDistance, layerMask);
    return hits.empty() ? std::nullopt : std::optional{hits.front()};
}

} // namespace engine
