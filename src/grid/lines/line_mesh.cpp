/*
 * Turns pairs of points into line meshes and hangs them under a parent object. Long lists are cut
 * into chunks, each with its own mesh and child, while material and sorting order are shared. A
 * chunk becomes either plain lines or quads of no width yet, whose vertices carry what is needed
 * to widen them.
 */
#include "grid/lines/line_mesh.h"

#include "engine/render/mesh_renderer.h"

#include <numeric>

namespace Mosa {
namespace {

engine::Mesh plainMesh(std::span<const Vec3> points) {
    std::vector<int> indices(points.size());
    std::iota(indices.begin(), indices.end(), 0);
    return {{points.begin(), points.end()}, std::move(indices), engine::Topology::Lines};
}

} // namespace

engine::Mesh ComputeExplodedVertices(std::span<const Vec3> points) {
    std::vector<Vec3> vertices;
    std::vector<engine::Vec4> otherEnds;
    std::vector<int> indices;
    vertices.reserve(2 * points.size());
    otherEnds.reserve(2 * points.size());
    indices.reserve(3 * points.size());
    // A last point without a partner is left out.
    for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
        const Vec3 a = points[i];
        const Vec3 b = points[i + 1];
        // Pushed before the vertices, so that the count is still this piece's first index: 0 for
        // the first, 4 for the second.
        for (const int corner : {0, 1, 2, 1, 3, 2}) indices.push_back(engine::countOf(vertices) + corner);
        vertices.insert(vertices.end(), {a, a, b, b});
        // Seen from `b` the line runs the other way, so the signs swap to keep vertices 0 and 2 on
        // one side.
        otherEnds.insert(otherEnds.end(), {{b, -1}, {b, 1}, {a, 1}, {a, -1}});
    }
    engine::Mesh mesh(std::move(vertices), std::move(indices));
    mesh.setUvs2(std::move(otherEnds));
    return mesh;
}

void drawLines(Ref<Object> parent, std::span<const Vec3> points, LineFormat format,
               const MaterialPtr& material, int sortingOrder) {
    do {
        // `pointsPerChunk` must be above 0 or the loop never ends. Exploded, 40,000 points at
        // 16,376 make three children, the last with 7,248.
        const std::span<const Vec3> chunk = points.first(std::min(points.size(), format.pointsPerChunk));
        points = points.subspan(chunk.size());
        auto mesh = std::make_shared<engine::Mesh>(format.exploded ? ComputeExplodedVertices(chunk)
                                                                   : plainMesh(chunk));
        const Ref<Object> object = Object::create("flayer", parent);
        object->layer = parent->layer;
        object->add<engine::MeshRenderer>(std::move(mesh), material, sortingOrder);
    } while (!points.empty());
}

} // namespace Mosa
