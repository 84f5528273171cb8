#pragma once

#include "engine/core/math.h"
#include "engine/render/gpu_source.h"

#include <vector>

namespace engine {

enum class Topology { Triangles, Lines };

/// Vertices joined into triangles, whose front faces wind clockwise, or into lines. It needs no graphics
/// device.
///
/// A channel counts only while it has one entry for each vertex. A mesh with an index that names no vertex
/// is neither drawn nor hit.
class Mesh : public GpuSource {
public:
    Mesh() = default;
    Mesh(std::vector<Vec3> vertices, std::vector<int> indices, Topology topology = Topology::Triangles);

    /// One unit square about the origin, facing -z.
    static std::shared_ptr<Mesh> quad();

    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<Vec3>& normals() const { return normals_; }
    const std::vector<Vec2>& uvs() const { return uvs_; }
    /// Four more numbers for each vertex, whose meaning is the shader's.
    const std::vector<Vec4>& uvs2() const { return uvs2_; }
    const std::vector<Color>& colors() const { return colors_; }
    const std::vector<int>& indices() const { return indices_; }
    Topology topology() const { return topology_; }
    int vertexCount() const { return countOf(vertices_); }
    /// Around the vertices, in the mesh's own space.
    const Bounds& bounds() const { return bounds_; }
    /// Whether there are indices and each names a vertex.
    bool isComplete() const { return !indices_.empty() && highestIndex_ < vertices_.size(); }

    void setVertices(std::vector<Vec3> vertices);
    void setNormals(std::vector<Vec3> normals);
    void setUvs(std::vector<Vec2> uvs);
    void setUvs2(std::vector<Vec4> uvs);
    void setColors(std::vector<Color> colors);
    void setIndices(std::vector<int> indices, Topology topology = Topology::Triangles);
    /// Gives each vertex the mean normal of its triangles, weighted by their areas.
    void recalculateNormals();
    void clear() { *this = Mesh{}; }

private:
    template <class T>
    void replace(std::vector<T>& channel, std::vector<T> values);

    std::vector<Vec3> vertices_;
    std::vector<Vec3> normals_;
    std::vector<Vec2> uvs_;
    std::vector<Vec4> uvs2_;
    std::vector<Color> colors_;
    std::vector<int> indices_;
    std::size_t highestIndex_ = 0;
    Topology topology_ = Topology::Triangles;
    Bounds bounds_;
};

/// The upright box around `bounds` after `transform`.
Bounds transformed(const Bounds& bounds, const Mat4& transform);

} // namespace engine
