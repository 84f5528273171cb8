#pragma once

#include "engine/physics/collider.h"
#include "grid/samples/fog/nav_mesh.h"

#include <optional>

namespace samples {

/// Has agents walk round the bounds of its object's collider.
class NavObstacle : public Listed<NavObstacle> {};

/// Walks its object over the top of `ground` to a destination, or as near to it as can be. It finds a new
/// way whenever obstacles come, go or move while it walks.
class NavAgent : public Component {
public:
    Ref<Collider> ground;
    float radius = 0.75f;
    /// World units a second.
    float speed = 8;

    void setDestination(Vec3 point);
    /// The last one that was set.
    std::optional<Vec3> destination() const { return destination_; }
    bool isWalking() const { return !corners_.empty(); }

    void onUpdate() override;

private:
    /// True when it had to be built anew.
    bool refreshNavMesh();
    void plan();

    std::optional<NavMesh> navMesh_;
    /// Those that the mesh was built around.
    std::vector<Bounds> obstacles_;
    std::optional<Vec3> destination_;
    std::vector<Vec3> corners_;
};

} // namespace samples
