/*
 * Drops balls on a terrain with a grid and pulls them towards the cell under the pointer. Demo1
 * runs the scene: it spawns the balls from a prefab, turns the camera, fades the borders in and
 * rebuilds the terrain on request. Each ball carries its own BallController, which reads the
 * highlighted cell from the shared grid and pushes the RigidBody beside it. The prefab, the
 * terrain and the grid must exist before Demo1 starts, because its onStart looks them up and
 * spawns the first ball at once.
 */
#include "grid/samples/grid_samples.h"

#include "engine/core/game_time.h"
#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/prefab.h"
#include "engine/storage/resources.h"
#include "grid/samples/frame/shapes.h"
#include "grid/samples/stage/cell_visits.h"
#include "grid/samples/stage/chance.h"
#include "grid/samples/stage/gui_resizer.h"
#include "grid/samples/stage/rigid_body.h"
#include "grid/samples/stage/stage.h"
#include "grid/samples/terrain/landscape.h"

#include <cmath>

namespace samples {
namespace {

/// On a ball: it leaves a trail of fading cells, and the highlighted cell draws it.
class BallController : public Component {
public:
    void onStart() override {
        mosa = Cellmosaic::instance();
        rb = sibling<RigidBody>();
    }

    void onUpdate() override {
        constexpr float kLowest = -10;
        constexpr float kPull = 100;
        const Vec3 position = object()->position();
        if (position.y < kLowest) object()->destroy();
        if (mosa->cellHighlightedIndex() >= 0) {
            const Vec3 way = mosa->CellGetPosition(mosa->cellHighlightedIndex()) - position;
            // A ball exactly on the cell's position has no direction, and normalising a zero
            // vector would divide by zero. Otherwise the pull has the same strength at any
            // distance.
            if (way != Vec3{0}) rb->addForce(glm::normalize(way) * kPull);
        }
        mosa->CellFadeOut(mosa->CellGetAtPosition(position, true), colors::kYellow, 1);
    }

private:
    Ref<Cellmosaic> mosa;
    Ref<RigidBody> rb;
};

class Demo1 : public GuiComponent {
public:
    void onStart() override {
        mosa = Cellmosaic::instance();
        GUIResizer::Init(800, 500);
        ball = resources().prefab("Ball");
        ballParent = Object::create("BallParent");
        ballParent->setPosition(mosa->terrainCenter() + Vec3{0, 200, 0});
        startTime_ = gameTime().now;
        // Comes before the first ball, so that the ball falls on the reshaped ground.
        ResetTerrain();
        SpawnBall();
    }

    void onUpdate() override {
        constexpr int kMostBalls = 12;
        orbitCamera();
        // The draw is made once a frame, so the pace of spawning follows the frame rate. Nothing
        // lowers ballCount when a ball is destroyed, so twelve is the total ever spawned, not the
        // number alive.
        if (ballCount < kMostBalls && rng().value() > 0.98f) SpawnBall();
        const auto time = static_cast<float>(gameTime().now - startTime_);
        // The alpha rises from 0 at three seconds by an eighth a second: at five seconds it is
        // 0.25, and it stays just under 0.375 once six seconds have passed.
        if (time > 3 && time < 6) mosa->setCellBorderAlpha((time - 3) * 0.125f);
    }

    void onGui(Gui& gui) override {
        GUIResizer::AutoResize(gui);
        gui.label({10, 10, 160, 30}, "Steepness", kBlackLeft);
        gui.slider({102, 25, 200, 30}, "Steepness", terrainSteepness, 0, 10);
        if (gui.button({10, 70, 160, 30}, "Randomize Terrain")) RandomizeTerrain(0.75f);
    }

private:
    void orbitCamera() {
        constexpr float kDegreesPerSecond = 2;
        const Ref<Object> camera = Camera::main()->object();
        const Quat turn = fromEuler({0, kDegreesPerSecond * deltaTime(), 0});
        // The camera's offset from the centre and its rotation get the same turn, so it keeps
        // facing the terrain from the same side of its own view. At 2 degrees a second a full
        // circle takes three minutes.
        camera->setPosition(mosa->terrainCenter() + turn * (camera->position() - mosa->terrainCenter()));
        // Normalising keeps rounding errors from building up over many small turns.
        camera->setRotation(glm::normalize(turn * camera->rotation()));
    }

    void ResetTerrain() {
        // Strength 0 flattens the noise whatever the steepness, but the three plateaus are still
        // raised, so the opening terrain is not wholly flat.
        RandomizeTerrain(0);
        mosa->setCellBorderAlpha(0);
    }

    void SpawnBall() {
        ++ballCount;
        // The push in a random direction keeps the balls, which all start at the parent's
        // position, from falling along one line.
        ball->instantiate(ballParent)->get<RigidBody>()->addForce(randomUnitVector() * 20.0f);
    }

    void RandomizeTerrain(float strength) {
        constexpr int kPlateaus = 3;
        HeightMap heights = noiseHeights(*mosa, terrainSteepness, strength);
        // Plateaus overwrite the noise instead of adding to it, so they must follow it; they may
        // overlap.
        for (int i = 0; i < kPlateaus; ++i) raisePlateau(heights);
        reshapeTerrain(*mosa, std::move(heights));
    }

    // Sets a disc of samples to 1 by walking outwards along 360 spokes from a random centre. The
    // centre keeps 20 samples from each side and a spoke reaches 19, so in a field of 129 the
    // indices stay within 0 to 128. The field must be more than 40 samples along each side. At
    // radius 19 neighbouring spokes are about a third of a sample apart, so the disc has no holes.
    static void raisePlateau(HeightMap& heights) {
        constexpr int kRadius = 20;
        const int row = rng().range(kRadius, heights.height() - kRadius);
        const int column = rng().range(kRadius, heights.width() - kRadius);
        for (int degrees = 0; degrees < 360; ++degrees) {
            const float angle = glm::radians(static_cast<float>(degrees));
            const Vec2 outwards{std::cos(angle), std::sin(angle)};
            for (int radius = 0; radius < kRadius; ++radius) {
                const Vec2i at{Vec2{row, column} + outwards * static_cast<float>(radius)};
                heights(at.x, at.y) = 1;
            }
        }
    }

    Ref<Cellmosaic> mosa;
    float terrainSteepness = 2;
    const Prefab* ball = nullptr;
    Ref<Object> ballParent;
    int ballCount = 0;
    /// The borders fade in by the sample's own time, whenever it is opened.
    double startTime_ = 0;
};

void buildBall(Ref<Object> ball) {
    ball->setLocalScale(10);
    ball->add<MeshRenderer>(sphereMesh(), Material::create("lit", Color::hex(0xe8453c)));
    // BallController looks for this body on its own object when it starts.
    ball->add<RigidBody>(4.0f);
    ball->add<BallController>();
}

void build() {
    resources().definePrefab("Ball", buildBall);
    addPerspectiveCamera({200, 250, -150}, {200, 0, 170})->farClip = 2000;
    const Ref<Terrain> terrain = addLandscape({400, 30, 400});
    terrain->object()->add<RigidWorld>();
    GridSettings settings = hexagons(20, 23);
    settings.cellBorderColor = colors::kBlack;
    settings.gridElevation = 0.5f;
    addGridOn(terrain, settings);
    addScript<Demo1>("Demo1");
}

void tour(Visitor& visitor) {
    visitor.click("Randomize Terrain");
    visitor.wait(6);
    visitor.moveTo(onCell(6, 14));
    visitor.wait(2.5f);
}

} // namespace

Sample rollingBallsSample() {
    return {"rolling-balls",
            "A grid follows a terrain as it changes, and balls roll to the cell under the pointer.", build,
            tour};
}

} // namespace samples
