#pragma once

#include "grid/samples/frame/sample.h"

#include <memory>
#include <span>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;

namespace samples {

/// Where a walker fits on a flat ground between boxes: built by Recast, searched by Detour. Throws
/// `FatalError` when no ground is left to walk on.
class NavMesh {
public:
    /// The top of `ground` is walked on, no nearer to an obstacle or to its rim than `agentRadius`.
    NavMesh(const Bounds& ground, std::span<const Bounds> obstacles, float agentRadius);

    /// The corners of the way to `to`, or to the nearest place that can be reached; the first is the walkable
    /// point nearest to `from`. Empty when either end is far from any walkable ground.
    std::vector<Vec3> findPath(Vec3 from, Vec3 to) const;

private:
    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh_;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query_;
};

} // namespace samples
