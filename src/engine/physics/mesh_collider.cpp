#include "engine/physics/mesh_collider.h"

namespace engine {
namespace {

/// Lets no ray slip between two triangles that share an edge.
constexpr float kEdgeTolerance = 1e-5f;

/// How many lengths of the ray's direction away the front of the triangle lies (Möller and Trumbore).
std::optional<float> distanceToFront(const Ray& ray, Vec3 corner, Vec3 edge1, Vec3 edge2) {
    const Vec3 p = glm::cross(ray.direction, edge2);
    const float determinant = glm::dot(edge1, p);
    if (!(determinant > 0)) return std::nullopt;
    const Vec3 fromCorner = ray.origin - corner;
    const float u = glm::dot(fromCorner, p) / determinant;
    if (u < -kEdgeTolerance || u > 1 + kEdgeTolerance) return std::nullopt;
    const Vec3 q = glm::cross(fromCorner, edge1);
    const float v = glm::dot(ray.direction, q) / determinant;
    const float distance = glm::dot(edge2, q) / determinant;
    if (v < -kEdgeTolerance || u + v > 1 + kEdgeTolerance || distance < 0) return std::nullopt;
    return distance;
}

bool passesNear(const Ray& ray, const Bounds& bounds) {
    const float radius = glm::length(bounds.size()) / 2;
    return glm::length(glm::cross(bounds.center() - ray.origin, ray.direction)) <= radius * 1.01f;
}

} // namespace

Bounds MeshCollider::bounds() const {
    return transformed(mesh ? mesh->bounds() : Bounds{}, object()->worldMatrix());
}

std::optional<RayHit> MeshCollider::intersect(const Ray& ray) {
    if (!mesh || !mesh->isComplete() || mesh->topology() != Topology::Triangles) return std::nullopt;
    if (!passesNear(ray, bounds())) return std::nullopt;

    // The direction keeps the length that the transform gives it, so distances stay those of the world.
    const Mat4 toLocal = glm::inverse(object()->worldMatrix());
    const Ray local{toLocal * Vec4{ray.origin, 1}, toLocal * Vec4{ray.direction, 0}};
    const std::vector<Vec3>& vertices = mesh->vertices();
    const std::vector<int>& indices = mesh->indices();

    std::optional<RayHit> nearest;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 corner = vertices[indices[i]];
        const Vec3 edge1 = vertices[indices[i + 1]] - corner;
        const Vec3 edge2 = vertices[indices[i + 2]] - corner;
        const std::optional<float> distance = distanceToFront(local, corner, edge1, edge2);
        if (!distance || (nearest && nearest->distance <= *distance)) continue;
        const Vec3 normal = glm::normalize(glm::cross(edge1, edge2) * glm::mat3{toLocal});
        nearest = RayHit{this, *distance, ray.at(*distance), normal};
    }
    return nearest;
}

} // namespace engine
