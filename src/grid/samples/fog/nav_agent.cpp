/*
 * Walks an object along corners found on a navigation mesh, and rebuilds the mesh when the
 * obstacles' bounds differ from those it was built around. A new destination is planned at once;
 * later updates plan again after a rebuild, as long as corners remain. An empty path ends the walk
 * until the next `setDestination`.
 */
#include "grid/samples/fog/nav_agent.h"

#include "engine/core/game_time.h"

namespace samples {

void NavAgent::setDestination(Vec3 point) {
    destination_ = point;
    refreshNavMesh();
    plan();
}

bool NavAgent::refreshNavMesh() {
    std::vector<Bounds> obstacles;
    for (const NavObstacle* obstacle : NavObstacle::allActive())
        obstacles.push_back(obstacle->sibling<Collider>()->bounds());
    if (navMesh_ && obstacles == obstacles_) return false;
    obstacles_ = std::move(obstacles);
    navMesh_.emplace(ground->bounds(), obstacles_, radius);
    return true;
}

void NavAgent::plan() {
    corners_ = navMesh_->findPath(object()->position(), *destination_);
    // The mesh floats up to a voxel above the ground.
    for (Vec3& corner : corners_) corner.y = ground->bounds().max.y;
}

void NavAgent::onUpdate() {
    if (!isWalking()) return;
    if (refreshNavMesh()) plan();

    Vec3 position = object()->position();
    // A stride may pass several corners: with 0.8 to go and a corner 0.3 away, 0.5 is left for the
    // next. Breaking off skips the erase, so an unreached corner stays in front.
    for (float stride = speed * deltaTime(); isWalking(); corners_.erase(corners_.begin())) {
        const float distance = glm::distance(position, corners_.front());
        position = moveTowards(position, corners_.front(), stride);
        if (stride < distance) break;
        stride -= distance;
    }
    object()->setPosition(position);
}

} // namespace samples
