/*
 * Builds a navigation mesh for a flat ground with boxes cut out of it, and finds ways across it.
 * Recast turns the ground's top into voxels, then regions, outlines and polygons; Detour packs
 * these into a single tile and searches it. The stages depend on their order, since each works on
 * what the one before has left. A failed building step throws, whereas a search without a result
 * gives an empty path.
 */
#include "grid/samples/fog/nav_mesh.h"

#include "engine/core/error.h"

#include <glm/gtc/type_ptr.hpp>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <array>

namespace samples {
namespace {

/// The side of a voxel. The agent's height and its climb count in voxels.
constexpr float kVoxel = 0.25f;
// In world units this is 8 * 0.25 = 2 of headroom, and the climb below is 0.25.
constexpr int kAgentHeight = 8;
constexpr int kAgentClimb = 1;
/// How far, in voxels, an outline may stray from the voxels that it follows.
constexpr float kOutlineError = 1.1f;
constexpr int kMostPolygons = 512;
constexpr int kMostSearchNodes = 2048;
/// How far from a point walkable ground is looked for.
constexpr Vec3 kSnapReach{6, 4, 6};

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void require(bool succeeded, std::string_view step) {
    if (!succeeded) throw FatalError(fmt::format("the navigation mesh fails at {}", step));
}

Owned<rcCompactHeightfield> walkableVoxels(rcContext& context, const Bounds& ground) {
    // A unit of room below and above keeps the top face inside the grid, even for a ground without
    // thickness.
    const Vec3 low = ground.min - Vec3{0, 1, 0};
    const Vec3 high = ground.max + Vec3{0, 1, 0};
    Vec2i size{};
    rcCalcGridSize(&low.x, &high.x, kVoxel, &size.x, &size.y);
    const Owned<rcHeightfield> solid{rcAllocHeightfield(), rcFreeHeightField};
    require(rcCreateHeightfield(&context, *solid, size.x, size.y, &low.x, &high.x, kVoxel, kVoxel),
            "its grid");

    const float top = ground.max.y;
    const Vec3 a{low.x, top, low.z}, b{low.x, top, high.z}, c{high.x, top, high.z}, d{high.x, top, low.z};
    rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, RC_WALKABLE_AREA, *solid);
    rcRasterizeTriangle(&context, &a.x, &c.x, &d.x, RC_WALKABLE_AREA, *solid);

    Owned<rcCompactHeightfield> open{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    require(rcBuildCompactHeightfield(&context, kAgentHeight, kAgentClimb, *solid, *open), "its voxels");
    return open;
}

Owned<rcPolyMesh> polygonsOf(rcContext& context, rcCompactHeightfield& voxels) {
    const Owned<rcContourSet> outlines{rcAllocContourSet(), rcFreeContourSet};
    Owned<rcPolyMesh> polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    // Regions grow from the distance field, so it has to be built first.
    require(rcBuildDistanceField(&context, voxels) && rcBuildRegions(&context, voxels, 0, 0, 0),
            "its regions");
    require(rcBuildContours(&context, voxels, kOutlineError, 0, *outlines), "its outlines");
    require(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons), "its polygons");
    // A search passes over polygons that have no flag.
    std::fill_n(polygons->flags, polygons->npolys, 1);
    return polygons;
}

void load(dtNavMesh& mesh, const rcPolyMesh& polygons) {
    dtNavMeshCreateParams tile{};
    tile.verts = polygons.verts;
    tile.vertCount = polygons.nverts;
    tile.polys = polygons.polys;
    tile.polyAreas = polygons.areas;
    tile.polyFlags = polygons.flags;
    tile.polyCount = polygons.npolys;
    tile.nvp = polygons.nvp;
    rcVcopy(tile.bmin, polygons.bmin);
    rcVcopy(tile.bmax, polygons.bmax);
    // The polygons' vertices are whole voxels counted from `bmin`, so these sizes must match the
    // grid's for the tile to lie where the ground does.
    tile.cs = tile.ch = kVoxel;

    unsigned char* data = nullptr;
    int size = 0;
    // Detour refuses a tile without polygons, which is how a fully covered ground ends in an
    // error. The flag hands `data` to the mesh, which frees it along with itself.
    require(dtCreateNavMeshData(&tile, &data, &size) &&
                dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA)),
            "its tile");
}

} // namespace

NavMesh::NavMesh(const Bounds& ground, std::span<const Bounds> obstacles, float agentRadius)
    : mesh_(dtAllocNavMesh(), dtFreeNavMesh), query_(dtAllocNavMeshQuery(), dtFreeNavMeshQuery) {
    rcContext context(false);
    const Owned<rcCompactHeightfield> voxels = walkableVoxels(context, ground);
    // Boxes are cut out before the erosion, so that the margin grows round them as well as along
    // the rim. A radius of 0.75 takes 3 voxels; 0.8 is rounded up to 4.
    for (const Bounds& box : obstacles)
        rcMarkBoxArea(&context, &box.min.x, &box.max.x, RC_NULL_AREA, *voxels);
    require(rcErodeWalkableArea(&context, ceilToInt(agentRadius / kVoxel), *voxels), "its margins");
    load(*mesh_, *polygonsOf(context, *voxels));
    // The query keeps a plain pointer to the mesh. `mesh_` is declared first, so it is destroyed
    // after the query.
    require(dtStatusSucceed(query_->init(mesh_.get(), kMostSearchNodes)), "its search");
}

std::vector<Vec3> NavMesh::findPath(Vec3 from, Vec3 to) const {
    const dtQueryFilter anyGround;
    const auto snap = [&](Vec3& point) {
        dtPolyRef polygon = 0;
        // The search writes its answer into `point`, so the centre it starts from is a copy.
        const Vec3 near = point;
        query_->findNearestPoly(&near.x, &kSnapReach.x, &anyGround, &polygon, &point.x);
        return polygon;
    };
    const dtPolyRef first = snap(from);
    const dtPolyRef last = snap(to);
    // A polygon reference of 0 means that nothing walkable lay within `kSnapReach`.
    if (!first || !last) return {};

    std::array<dtPolyRef, kMostPolygons> corridor{};
    int length = 0;
    // When `last` can't be reached, Detour gives the corridor to the polygon nearest to it, and
    // the straight path below then ends at that polygon's border.
    query_->findPath(first, last, &from.x, &to.x, &anyGround, corridor.data(), &length, kMostPolygons);

    std::vector<Vec3> corners(kMostPolygons);
    int count = 0;
    query_->findStraightPath(&from.x, &to.x, corridor.data(), length, glm::value_ptr(corners.front()),
                             nullptr, nullptr, &count, kMostPolygons);
    // The buffer was sized for the longest answer; `count` is what was filled, and may be 0.
    corners.resize(count);
    return corners;
}

} // namespace samples
