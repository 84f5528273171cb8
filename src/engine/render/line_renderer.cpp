/*
 * Builds a flat ribbon in world space from a list of points, with two vertices per point, turned
 * towards the given view direction.
 */
#include "engine/render/line_renderer.h"

namespace engine {

Vec3 LineRenderer::worldPoint(int index) const {
    // Clamping lets shape ask for the neighbours of both end points. There must be at least one
    // position.
    const Vec3 point = positions[std::clamp(index, 0, countOf(positions) - 1)];
    return useWorldSpace ? point : object()->toWorld(point);
}

const Mesh* LineRenderer::shape(Vec3 viewDirection) {
    const int count = countOf(positions);
    if (count < 2) return nullptr;

    std::vector<Vec3> vertices;
    std::vector<Vec2> uvs;
    std::vector<Color> tints;
    std::vector<int> indices;
    for (int i = 0; i < count; ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(count - 1);
        // Square to the view and to the line between both neighbours. If these are parallel the
        // length is 0, and the ribbon has no width there.
        Vec3 left = glm::cross(viewDirection, worldPoint(i + 1) - worldPoint(i - 1));
        if (const float length = glm::length(left); length > 0)
            left *= blend(startWidth, endWidth, along) / 2 / length;
        vertices.insert(vertices.end(), {worldPoint(i) - left, worldPoint(i) + left});
        uvs.insert(uvs.end(), {{along, 0}, {along, 1}});
        tints.insert(tints.end(), 2, blend(startColor, endColor, along));
        // Joins this pair to the one before: the second point adds 0 1 3 and 0 3 2.
        if (const int at = 2 * i; i > 0)
            indices.insert(indices.end(), {at - 2, at - 1, at + 1, at - 2, at + 1, at});
    }
    // The uvs and indices follow from the number of points, so comparing the vertices covers them
    // too.
    if (vertices == ribbon_.vertices() && tints == ribbon_.colors()) return &ribbon_;
    ribbon_.setVertices(std::move(vertices));
    ribbon_.setUvs(std::move(uvs));
    ribbon_.setColors(std::move(tints));
    ribbon_.setIndices(std::move(indices));
    return &ribbon_;
}

} // namespace engine
