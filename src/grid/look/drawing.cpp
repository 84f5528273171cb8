/*
 * Makes the object that fills a region: each point gets a texture coordinate, then points and
 * triangles become a mesh on a new child object.
 */
#include "grid/look/drawing.h"

#include "engine/render/mesh_renderer.h"

#include <cmath>

namespace Mosa::Drawing {
namespace {

Vec2 textureCoordinates(Vec2 point, const SurfaceUvs& uvs) {
    const auto& [mapping, area] = uvs;
    if (mapping.rotateInLocalSpace) {
        const Vec2 fromMiddle = (point - area.center()) / area.size();
        return RotatePoint(fromMiddle, {}, mapping.rotation) / mapping.scale + 0.5f - mapping.offset;
    }
    return (RotatePoint(point / mapping.scale, {}, mapping.rotation) - mapping.offset - area.min()) /
           area.size();
}

} // namespace

Vec2 RotatePoint(Vec2 pointToRotate, Vec2 centerPoint, float angleInDegrees) {
    if (angleInDegrees == 0) return pointToRotate;
    const Vec2 arm = pointToRotate - centerPoint;
    const float angle = glm::radians(angleInDegrees);
    // Turning (1, 0) by 90 degrees about the origin gives (0, 1).
    return centerPoint + arm * std::cos(angle) + Vec2{-arm.y, arm.x} * std::sin(angle);
}

Ref<engine::MeshRenderer> CreateSurface(std::string name, Ref<Object> parent, std::vector<Vec3> surfPoints,
                                        std::vector<int> indices, MaterialPtr material, const SurfaceUvs& uvs,
                                        int sortingOrder) {
    std::vector<Vec2> coordinates;
    coordinates.reserve(surfPoints.size());
    // Has to run before the points are moved into the mesh below.
    for (const Vec3 point : surfPoints) coordinates.push_back(textureCoordinates(point, uvs));

    auto mesh = std::make_shared<engine::Mesh>(std::move(surfPoints), std::move(indices));
    mesh->setUvs(std::move(coordinates));
    mesh->recalculateNormals();

    const Ref<Object> surface = Object::create(std::move(name), parent);
    surface->layer = parent->layer;
    return surface->add<engine::MeshRenderer>(std::move(mesh), std::move(material), sortingOrder);
}

} // namespace Mosa::Drawing
