/*
 * Fills an outline with triangles, leaving out its holes. The rings go into a constrained Delaunay
 * mesh as edges that must be kept, followed by the Steiner points, which bound nothing. The
 * finished mesh is then split into patches enclosed by ring edges, and each patch is judged once
 * by a single face. Faces of the filled patches are written out through indices stored on the
 * vertices, so a corner shared by several faces is output once.
 */
#include "grid/geometry/triangulation.h"

#include "grid/geometry/ring.h"

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_face_base_with_info_2.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

#include <algorithm>
#include <optional>

namespace Mosa::Geom {
namespace {

struct VertexInfo {
    /// Unknown for a vertex made where two rings cross.
    std::optional<float> height;
    // Place in the output points, set when a filled face first uses the vertex.
    std::optional<std::uint32_t> index;
};

struct FaceInfo {
    bool visited = false;
};

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using VertexBase = CGAL::Triangulation_vertex_base_with_info_2<VertexInfo, Kernel>;
using FaceBase =
    CGAL::Triangulation_face_base_with_info_2<FaceInfo, Kernel,
                                              CGAL::Constrained_triangulation_face_base_2<Kernel>>;
using Mesh = CGAL::Constrained_Delaunay_triangulation_2<
    Kernel, CGAL::Triangulation_data_structure_2<VertexBase, FaceBase>, CGAL::Exact_predicates_tag>;
using Vertex = Mesh::Vertex_handle;
using Face = Mesh::Face_handle;

Point positionOf(Vertex vertex) {
    return {vertex->point().x(), vertex->point().y()};
}

/// Each point is looked for from the one before it, which is near.
std::vector<Vertex> insertPoints(Mesh& mesh, const std::vector<TriangulationPoint>& points) {
    std::vector<Vertex> vertices;
    for (const TriangulationPoint& p : points) {
        vertices.push_back(mesh.insert({p.x, p.y}, vertices.empty() ? Face() : vertices.back()->face()));
        // Inserting at an occupied position returns the vertex already there, so the last height
        // given wins.
        vertices.back()->info().height = p.z;
    }
    return vertices;
}

void insertRing(Mesh& mesh, const TriangulationRing& ring) {
    const std::vector<Vertex> vertices = insertPoints(mesh, ring);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex next = vertices[(i + 1) % vertices.size()];
        // Neighbouring points at one position share a vertex, and a constraint needs two distinct
        // ones.
        if (vertices[i] != next) mesh.insert_constraint(vertices[i], next);
    }
}

/// The faces that can be reached from `seed` without crossing a ring.
std::vector<Face> takePatch(const Mesh& mesh, Face seed) {
    std::vector<Face> patch{seed};
    seed->info().visited = true;
    // The patch is its own queue and grows during the loop, hence the index: iterators would not
    // survive `push_back`.
    for (std::size_t i = 0; i < patch.size(); ++i) {
        for (int side = 0; side < 3; ++side) {
            const Face beyond = patch[i]->neighbor(side);
            if (patch[i]->is_constrained(side) || mesh.is_infinite(beyond) || beyond->info().visited)
                continue;
            beyond->info().visited = true;
            patch.push_back(beyond);
        }
    }
    return patch;
}

/// A patch is wholly in or out, so its largest face, the safest from rounding, speaks for it.
bool isFilled(const Mesh& mesh, const std::vector<Face>& patch, const TriangulationPolygon& polygon) {
    const Face largest = std::ranges::max(patch, {}, [&](Face face) { return mesh.triangle(face).area(); });
    const Kernel::Point_2 middle = CGAL::centroid(mesh.triangle(largest));
    const auto holdsMiddle = [&](const TriangulationRing& ring) {
        return ringContains(ring, middle.x(), middle.y());
    };
    // A patch between outline and hole passes; one inside the hole, or in a notch of the outline,
    // fails.
    return holdsMiddle(polygon.outline) && std::ranges::none_of(polygon.holes, holdsMiddle);
}

/// A crossing of two rings takes the height of the nearest corner of the outline.
float heightOf(Vertex vertex, const TriangulationRing& outline) {
    if (vertex->info().height) return *vertex->info().height;
    const Point at = positionOf(vertex);
    // The vertex belongs to a filled patch, so the outline is not empty, as `min` requires.
    return std::ranges::min(outline, {}, [&](const TriangulationPoint& p) { return Point::Distance(p, at); })
        .z;
}

void appendFace(Triangulation& result, Face face, const TriangulationRing& outline) {
    for (int corner = 0; corner < 3; ++corner) {
        const Vertex vertex = face->vertex(corner);
        std::optional<std::uint32_t>& index = vertex->info().index;
        if (!index) {
            // The size before the push is the new point's index. `index` refers into the vertex,
            // so later faces find it there.
            index = static_cast<std::uint32_t>(result.points.size());
            result.points.push_back({positionOf(vertex), heightOf(vertex, outline)});
        }
        result.indices.push_back(*index);
    }
}

} // namespace

Triangulation triangulate(const TriangulationPolygon& polygon) {
    Mesh mesh;
    insertRing(mesh, polygon.outline);
    for (const TriangulationRing& hole : polygon.holes) insertRing(mesh, hole);
    insertPoints(mesh, polygon.steinerPoints);

    Triangulation result;
    // Insertion replaces faces and their flags, so visiting starts once the mesh is complete.
    for (const Face seed : mesh.finite_face_handles()) {
        if (seed->info().visited) continue;
        const std::vector<Face> patch = takePatch(mesh, seed);
        if (!isFilled(mesh, patch, polygon)) continue;
        for (const Face face : patch) appendFace(result, face, polygon.outline);
    }
    return result;
}

} // namespace Mosa::Geom
