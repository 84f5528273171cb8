/*
 * Turns the outline of a cell or territory region into mesh objects under the grid's surfaces
 * layer. `GenerateRegionSurface` clears away the old surface, lets `surfaceMeshes` compute the
 * vertices and indices, and only then makes one object per mesh. Plain quads and hexagons take
 * fixed triangles, while other shapes are triangulated and split when they have too many triangles
 * for one mesh. `surfaceVertex` comes last and takes each point from the triangulation's shifted
 * space into the grid's.
 */
#include "grid/cellmosaic.h"

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "grid/look/drawing.h"
#include "grid/region_surface.h"

#include <algorithm>
#include <array>

namespace Mosa {
namespace {

constexpr std::size_t kMaxPieceTriangles = 65'500;
constexpr Rect kCanvasRect{-0.5f, -0.5f, 1, 1};
// Each triple runs against the order of the outline, as 0, 5, 1 does, to make the triangles
// clockwise.
constexpr std::array kHexIndices{0, 5, 1, 1, 5, 2, 5, 4, 2, 2, 4, 3};
constexpr std::array kQuadIndices{0, 2, 1, 0, 3, 2};

/// One mesh of a surface, its triangles clockwise.
struct Piece {
    std::vector<Geom::TriangulationPoint> points;
    std::vector<int> indices;
};

/// The fixed triangles of a plain hexagon or quad; none for any other shape.
std::span<const int> simpleIndices(const Geom::TriangulationPolygon& polygon, const Lattice& lattice) {
    // A hole, such as a territory cut out of this one, rules out the fixed triangles, which would
    // cover it.
    if (!polygon.holes.empty()) return {};
    if (lattice.isHexagonal() && polygon.outline.size() == 6) return kHexIndices;
    if (lattice.isBox() && polygon.outline.size() == 4) return kQuadIndices;
    return {};
}

std::vector<Piece> splitIntoPieces(const Geom::Triangulation& triangulation) {
    std::vector<Piece> pieces;
    std::vector<int> vertexOf;
    for (std::size_t triangle = 0; triangle < triangulation.indices.size() / 3; ++triangle) {
        // Each piece numbers its points from 0, so the map from triangulation points to piece
        // points starts afresh, and a point used by two pieces is stored in both. With 131,001
        // triangles the pieces hold 65,500, 65,500 and 1.
        if (triangle % kMaxPieceTriangles == 0) {
            pieces.emplace_back();
            vertexOf.assign(triangulation.points.size(), -1);
        }
        Piece& piece = pieces.back();
        // Taking the corners as 0, 2, 1 reverses each triangle to get the clockwise order.
        for (const std::size_t corner : {0, 2, 1}) {
            const std::size_t point = triangulation.indices[3 * triangle + corner];
            if (vertexOf[point] < 0) {
                vertexOf[point] = engine::countOf(piece.points);
                piece.points.push_back(triangulation.points[point]);
            }
            piece.indices.push_back(vertexOf[point]);
        }
    }
    return pieces;
}

} // namespace

Ref<Object> Cellmosaic::GenerateRegionSurface(Region& region, int cacheIndex, const MaterialPtr& material,
                                              const TextureMapping& mapping) {
    surfaces_.destroy(cacheIndex);
    RegionSurface& surface = region.surface();
    // A renderer still alive here was not under `cacheIndex`, and its object would be left over
    // beside the new surface.
    if (surface.renderer) surface.surfaceSceneObject()->destroyNow();
    surface.childrenSurfaces.clear();

    // No object is made until the geometry is whole, so a failure leaves nothing behind.
    std::vector<SurfaceMesh> meshes;
    // On failure `meshes` stays empty, so the result is null, which `showRegionSurface` passes on
    // without recording a look.
    try {
        meshes = surfaceMeshes(region);
    } catch (const std::exception& failure) {
        engine::logError("surface {} of the grid could not be built: {}", cacheIndex, failure.what());
    }

    const SurfaceUvs uvs = uvsFor(region, material, mapping);
    Ref<Object> lastPiece;
    // Each later piece is a child of the one before, so hiding or destroying the first, the only
    // one in the cache, reaches them all.
    for (SurfaceMesh& mesh : meshes) {
        const auto renderer = Drawing::CreateSurface(
            lastPiece ? "splitMesh" : std::to_string(cacheIndex),
            lastPiece ? lastPiece : surfaces_.surfacesLayer(object()), std::move(mesh.vertices),
            std::move(mesh.indices), material, uvs, sortingOrder());
        if (lastPiece) {
            surface.childrenSurfaces.push_back(renderer);
        } else {
            surface.renderer = renderer;
            surfaces_.add(cacheIndex, renderer->object(), uvs);
        }
        lastPiece = renderer->object();
    }
    return lastPiece;
}

std::vector<Cellmosaic::SurfaceMesh> Cellmosaic::surfaceMeshes(const Region& region) const {
    const OutlineSettings outline = outlineSettings(region, cellFillPadding());
    std::optional<Geom::TriangulationPolygon> polygon = GetPolygon(region, outline);
    if (!polygon) return {};
    if (allowTerritoriesInsideTerritories() && dynamic_cast<const Territory*>(region.entity))
        SubstractInsideTerritories(region, territoryLookup_.sortedTerritoriesRegions(), outline.ground,
                                   *polygon);

    std::vector<Piece> pieces;
    if (const std::span<const int> indices = simpleIndices(*polygon, lattice()); !indices.empty()) {
        pieces.push_back({std::move(polygon->outline), {indices.begin(), indices.end()}});
    } else {
        if (terrain_ && !cellsFlat())
            addInteriorPoints(*polygon, region.rect2D, terrainFit_.roughnessMap(), outline.ground);
        pieces = splitIntoPieces(Geom::triangulate(*polygon));
    }

    std::vector<SurfaceMesh> meshes;
    for (Piece& piece : pieces) {
        SurfaceMesh& mesh = meshes.emplace_back();
        mesh.indices = std::move(piece.indices);
        mesh.vertices.reserve(piece.points.size());
        for (const Geom::TriangulationPoint& point : piece.points)
            mesh.vertices.push_back(surfaceVertex(point));
    }
    return meshes;
}

SurfaceUvs Cellmosaic::uvsFor(const Region& region, const MaterialPtr& material,
                              const TextureMapping& mapping) const {
    // The canvas texture spans the whole grid, from -0.5 to 0.5 on both axes, so each region shows
    // its own part of it. Other textures are fitted to the region's rectangle.
    const bool spansCanvas = canvasTexture && material && material->mainTexture() == canvasTexture;
    return {mapping, spansCanvas ? kCanvasRect : region.rect2D};
}

OutlineSettings Cellmosaic::outlineSettings(const Region& region, float padding) const {
    OutlineSettings outline{gridScale(), gridCenter(), padding, PaddingStyle::Radial, ground()};
    if (lattice().hasRowsAndColumns() && dynamic_cast<const Territory*>(region.entity))
        outline.paddingStyle =
            lattice().isBox() ? PaddingStyle::BoxTerritory : PaddingStyle::HexagonalTerritory;
    return outline;
}

Vec3 Cellmosaic::surfaceVertex(const Geom::TriangulationPoint& point) const {
    Vec3 vertex{point.Offset(-kTriangulationShift, -kTriangulationShift).vector2(), -point.z};
    // The offset comes before the clamp, so that it cannot push a vertex past the altitude limits.
    vertex += normalOffsetAt(vertex);
    vertex.z = clampToAltitudes(vertex.z);
    return vertex;
}

float Cellmosaic::clampToAltitudes(float z) const {
    if (!terrain_) return z;
    // Up from the terrain is the grid's -z.
    const auto zAt = [this](float altitude) {
        // With a lowest terrain point of 10 and a scale of 2, altitude 30 becomes z -10.
        return -(altitude - terrain_->bounds().min.y) / terrain_->sceneObject()->worldScale().y;
    };
    // Higher means a smaller z, so the minimum altitude uses `std::min`: with the limit at z -10,
    // a vertex at -4 is raised to -10. An altitude of 0 counts as no limit, and if the two limits
    // conflict the maximum, applied last, wins.
    if (cellsMinimumAltitudeClampVertices() && cellsMinimumAltitude() != 0)
        z = std::min(z, zAt(cellsMinimumAltitude()));
    if (cellsMaximumAltitudeClampVertices() && cellsMaximumAltitude() != 0)
        z = std::max(z, zAt(cellsMaximumAltitude()));
    return z;
}

} // namespace Mosa
