/*
 * Channel setters swap in a whole vector through one helper, which also marks the mesh as touched.
 * Values derived from a channel are renewed in the same call: the box with the vertices, the
 * highest index with the indices. Normals rely on that highest index to keep their lookups in
 * range, so vertices and indices must both be set before they are recalculated.
 */
#include "engine/render/mesh.h"

namespace engine {

Mesh::Mesh(std::vector<Vec3> vertices, std::vector<int> indices, Topology topology) {
    setVertices(std::move(vertices));
    setIndices(std::move(indices), topology);
}

std::shared_ptr<Mesh> Mesh::quad() {
    auto mesh = std::make_shared<Mesh>();
    mesh->setVertices({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}});
    mesh->setUvs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh->setIndices({0, 1, 2, 0, 2, 3});
    // The first triangle's edges (0, 1, 0) and (1, 1, 0) cross to (0, 0, -1), which gives the
    // facing.
    mesh->recalculateNormals();
    return mesh;
}

template <class T>
void Mesh::replace(std::vector<T>& channel, std::vector<T> values) {
    channel = std::move(values);
    touch();
}

void Mesh::setVertices(std::vector<Vec3> vertices) {
    replace(vertices_, std::move(vertices));
    // Growing from the first vertex keeps points that are not in the mesh out of the box.
    bounds_ = vertices_.empty() ? Bounds{} : Bounds{vertices_.front(), vertices_.front()};
    for (const Vec3& vertex : vertices_) bounds_.include(vertex);
}

void Mesh::setNormals(std::vector<Vec3> normals) {
    replace(normals_, std::move(normals));
}

void Mesh::setUvs(std::vector<Vec2> uvs) {
    replace(uvs_, std::move(uvs));
}

void Mesh::setUvs2(std::vector<Vec4> uvs) {
    replace(uvs2_, std::move(uvs));
}

void Mesh::setColors(std::vector<Color> colors) {
    replace(colors_, std::move(colors));
}

void Mesh::setIndices(std::vector<int> indices, Topology topology) {
    replace(indices_, std::move(indices));
    topology_ = topology;
    highestIndex_ = 0;
    // A negative index becomes a huge one, which no mesh has.
    for (const int index : indices_) highestIndex_ = std::max(highestIndex_, static_cast<std::size_t>(index));
}

void Mesh::recalculateNormals() {
    if (topology_ != Topology::Triangles || !isComplete()) return;
    std::vector<Vec3> normals(vertices_.size(), Vec3{0});
    // One or two indices left over at the end are ignored.
    for (std::size_t i = 0; i + 2 < indices_.size(); i += 3) {
        const int a = indices_[i], b = indices_[i + 1], c = indices_[i + 2];
        // Left unnormalized: its length is twice the triangle's area, which does the weighting.
        const Vec3 face = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        for (const int corner : {a, b, c}) normals[corner] += face;
    }
    for (Vec3& normal : normals) {
        // A vertex without triangles, or with only flat ones, keeps a zero normal instead of
        // dividing by zero.
        if (const float length = glm::length(normal); length > 0) normal /= length;
    }
    setNormals(std::move(normals));
}

Bounds transformed(const Bounds& bounds, const Mat4& transform) {
    const Vec3 size = bounds.size();
    // Absolute columns add up each axis's reach. A 2 x 1 box turned 90 degrees about z has columns
    // (0, 1, 0) and (-1, 0, 0), so its spread is (1, 2).
    const Vec3 spread = glm::abs(Vec3{transform[0]}) * size.x + glm::abs(Vec3{transform[1]}) * size.y +
                        glm::abs(Vec3{transform[2]}) * size.z;
    return Bounds::around(transform * Vec4{bounds.center(), 1}, spread);
}

} // namespace engine
