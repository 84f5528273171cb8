#pragma once

#include "engine/terrain/terrain.h"
#include "grid/samples/frame/sample.h"

#include <memory>

namespace samples {

/// Lets balls fall and roll on the `Terrain` of the same object, whose changes of height it follows. A scene
/// has one.
class RigidWorld : public Listed<RigidWorld> {
public:
    RigidWorld();
    ~RigidWorld() override;

    /// Walls that keep every ball over the terrain.
    bool fenced = false;

    void onCreate() override;
    void onFixedUpdate() override;

private:
    friend class RigidBody;
    struct Simulation;

    /// Shared with the bodies, which may be destroyed after the world.
    std::shared_ptr<Simulation> simulation_;
};

/// Makes its object a ball in the scene's `RigidWorld`, as wide as the object's scale. Without a world it
/// stays where it is.
class RigidBody : public Listed<RigidBody> {
public:
    explicit RigidBody(float mass = 1);
    ~RigidBody() override;

    /// The forces add up, and act for the length of the next fixed step.
    void addForce(Vec3 force) { force_ += force; }

private:
    friend class RigidWorld;
    struct Ball;

    /// A ball whose object someone else has moved goes on from there.
    void beforeStep(const std::shared_ptr<RigidWorld::Simulation>& simulation);
    void afterStep();

    float mass_;
    Vec3 force_{};
    std::unique_ptr<Ball> ball_;
};

} // namespace samples
