/*
 * Rolls balls over a heightfield with Bullet. In each fixed step the world component brings the
 * ground up to date, lets the active bodies hand over their positions and forces, steps Bullet
 * once and has the bodies copy the resulting poses to their objects. A ball shares ownership of
 * the simulation, so that it can still leave the Bullet world after the component is gone.
 */
#include "grid/samples/stage/rigid_body.h"

#include "engine/core/game_time.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <btBulletDynamicsCommon.h>

#include <list>
#include <optional>

namespace samples {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kLinearDamping = 0.1f;
constexpr float kAngularDamping = 0.5f;
constexpr int kUpAxis = 1;

btVector3 toBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

Vec3 fromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

/// A shape that is in the world for as long as it lives. One without mass never moves.
class Solid {
public:
    Solid(btDynamicsWorld& world, std::unique_ptr<btCollisionShape> shape, Vec3 position, float mass = 0)
        : world_(world), shape_(std::move(shape)), body_(mass, nullptr, shape_.get(), inertia(mass)) {
        // Set before the body is added, because Bullet works out its bounds for the broadphase on
        // entry.
        body_.getWorldTransform().setOrigin(toBullet(position));
        world_.addRigidBody(&body_);
    }
    ~Solid() { world_.removeRigidBody(&body_); }
    Solid(const Solid&) = delete;
    Solid& operator=(const Solid&) = delete;

    btRigidBody& body() { return body_; }

private:
    btVector3 inertia(float mass) const {
        btVector3 moments{0, 0, 0};
        if (mass > 0) shape_->calculateLocalInertia(mass, moments);
        return moments;
    }

    // The order of these members matters: the body's initialiser reads the shape, and the body
    // must be destroyed before the shape that it points to.
    btDynamicsWorld& world_;
    std::unique_ptr<btCollisionShape> shape_;
    btRigidBody body_;
};

} // namespace

struct RigidWorld::Simulation {
    void follow(const Terrain& terrain) {
        const TerrainData& data = terrain.data();
        if (ground && groundRevision == data.revision()) return;
        // The old ground leaves the world before `heights` is overwritten, as its shape still
        // points there.
        ground.reset();
        groundRevision = data.revision();
        heights = data.heights().samples();

        const int side = data.heightmapResolution();
        auto shape = std::make_unique<btHeightfieldTerrainShape>(side, side, heights.data(), 0.0f, 1.0f,
                                                                 kUpAxis, false);
        // Samples lie one unit apart, so a side of 129 spans 128 units, and a terrain 200 wide
        // needs a scale of 200 / 128 = 1.5625. Heights from 0 to 1 are stretched to the terrain's
        // height.
        shape->setLocalScaling(toBullet(data.size() / Vec3{side - 1, 1, side - 1}));
        // Bullet centres a heightfield on the middle of its bounds, hence the half size added.
        ground.emplace(world, std::move(shape), terrain.object()->position() + data.size() / 2.0f);
    }

    void addWall(Vec3 point, Vec3 inwards) {
        walls.emplace_back(world, std::make_unique<btStaticPlaneShape>(toBullet(inwards), 0), point);
    }

    // The world uses the four objects before it, and the solids below it remove themselves from
    // it, so destruction in reverse order needs this sequence.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    /// The ground's shape reads these and does not copy them.
    std::vector<float> heights;
    std::optional<Solid> ground;
    std::uint64_t groundRevision = 0;
    // A list never moves its elements, and the world holds the addresses of their bodies.
    std::list<Solid> walls;
};

struct RigidBody::Ball {
    Ball(std::shared_ptr<RigidWorld::Simulation> owner, Vec3 position, float radius, float mass)
        : simulation(std::move(owner)),
          solid(simulation->world, std::make_unique<btSphereShape>(radius), position, mass),
          lastPosition(position) {
        solid.body().setDamping(kLinearDamping, kAngularDamping);
        // A ball at rest would otherwise fall asleep, and `applyCentralForce` doesn't wake a body.
        solid.body().setActivationState(DISABLE_DEACTIVATION);
    }

    std::shared_ptr<RigidWorld::Simulation> simulation;
    Solid solid;
    Vec3 lastPosition;
};

RigidWorld::RigidWorld() : simulation_(std::make_shared<Simulation>()) {
    simulation_->world.setGravity({0, -kGravity, 0});
}

RigidWorld::~RigidWorld() = default;

void RigidWorld::onCreate() {
    // Read only here, so `fenced` must be set before `onCreate` runs.
    if (!fenced) return;
    const Bounds area = sibling<Terrain>()->bounds();
    for (const Vec3 axis : {Vec3{1, 0, 0}, Vec3{0, 0, 1}}) {
        simulation_->addWall(area.min, axis);
        simulation_->addWall(area.max, -axis);
    }
}

void RigidWorld::onFixedUpdate() {
    simulation_->follow(*sibling<Terrain>());
    // One list serves both loops, since `afterStep` needs the ball that `beforeStep` makes.
    const std::vector<RigidBody*> bodies = RigidBody::allActive();
    for (RigidBody* body : bodies) body->beforeStep(simulation_);
    // With 0 substeps Bullet advances by exactly the given time in a single step.
    simulation_->world.stepSimulation(GameTime::kFixedStep, 0);
    for (RigidBody* body : bodies) body->afterStep();
}

RigidBody::RigidBody(float mass) : mass_(mass) {}

RigidBody::~RigidBody() = default;

void RigidBody::beforeStep(const std::shared_ptr<RigidWorld::Simulation>& simulation) {
    const Vec3 position = object()->position();
    // The radius is fixed when the ball is made: a scale of 1.5 gives 0.75, and later scaling has
    // no effect on it.
    if (!ball_) ball_ = std::make_unique<Ball>(simulation, position, object()->worldScale().x / 2, mass_);
    btRigidBody& body = ball_->solid.body();
    // Only the origin changes, so a ball moved from outside keeps its speed and its turn.
    if (position != ball_->lastPosition) body.getWorldTransform().setOrigin(toBullet(position));
    body.applyCentralForce(toBullet(std::exchange(force_, {})));
}

void RigidBody::afterStep() {
    const btTransform& pose = ball_->solid.body().getWorldTransform();
    const btQuaternion turn = pose.getRotation();
    object()->setPosition(fromBullet(pose.getOrigin()));
    object()->setRotation({turn.w(), turn.x(), turn.y(), turn.z()});
    // Read back from the object, so that the exact comparison in `beforeStep` isn't upset by
    // rounding in the object's transform.
    ball_->lastPosition = object()->position();
}

} // namespace samples
