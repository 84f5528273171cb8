/*
 * Sets up a field with walls, enemies, a scout and a fog of war. The furnish functions dress an
 * object that is handed to them, so the walls laid out at the start and those spawned later share
 * one recipe, as do the enemies. The controls object carries both the panel and the spawner, and
 * the panel's buttons call the spawner. Ground, scout and prefabs have to exist before the enemies
 * are placed, and the tour finds the scout and the button by their names.
 */
#include "grid/samples/fog/fog_sample.h"

#include "engine/render/sprite_renderer.h"
#include "engine/storage/resources.h"
#include "engine/ui/canvas.h"
#include "grid/samples/fog/fog_scripts.h"
#include "grid/samples/fog/nav_agent.h"
#include "grid/samples/frame/shapes.h"
#include "grid/samples/frame/visitor.h"
#include "worldmap/fog/fog_components.h"
#include "worldmap/fog/fog_of_war_manager.h"
#include "worldmap/fog/fog_plane.h"

namespace samples {
namespace {

// The ground is centred on the origin, so it reaches from -32 to 32 on both axes.
constexpr int kFieldSide = 64;
/// A texel a unit, which no wall is thinner than. A software renderer pays for every one.
constexpr int kFogResolution = kFieldSide;
// Set on the ground and used again in the scout's walkable mask; the two have to agree.
constexpr int kGroundLayer = 8;
constexpr float kScoutSight = 13;
constexpr float kBeaconSight = 6;
constexpr float kWallHeight = 1.6f;
// Ends 8 units short of the field's edge at 32.
constexpr float kCameraReach = 24;
constexpr Color kNight = Color::hex(0x10141f);
constexpr Color kGold = Color::hex(0xfbd56a);

/// Each as seen from above, with z in place of y.
constexpr Rect kWalls[] = {{-1, -4, 1.2f, 8},  {-12, -9, 6, 1.2f},  {6, 4, 6, 1.2f},    {-9, 3, 1.6f, 1.6f},
                           {10, -14, 1.2f, 8}, {-22, -4, 1.2f, 12}, {-4, 16, 12, 1.2f}, {-8, -22, 14, 1.2f}};
constexpr Vec3 kEnemies[] = {{-11, 0, -4}, {4, 0, 0}, {-10, 0, -13}, {16, 0, -10}, {-26, 0, 2}, {2, 0, 21}};
constexpr Vec3 kScoutStart{13, 0, -2};

Ref<Collider> buildGround() {
    constexpr int kSquares = 32;
    Bitmap squares({kSquares, kSquares});
    for (int y = 0; y < kSquares; ++y) {
        // Neighbouring texels differ by one in x + y, which gives the chequered pattern.
        for (int x = 0; x < kSquares; ++x)
            squares.at(x, y) = toRgba8(Color::hex((x + y) % 2 ? 0x6f9a52 : 0x7aa65a));
    }
    const auto lawn = std::make_shared<Texture>(std::move(squares));
    // A texel is stretched over about 2 units, and smoothing would blur the squares into each
    // other.
    lawn->filter = TextureFilter::Nearest;

    const Ref<MeshRenderer> ground =
        addSolid(nullptr, "Ground", boxMesh(), colors::kWhite, {0, -0.5f, 0}, {kFieldSide, 1, kFieldSide});
    ground->material->setMainTexture(lawn);
    ground->object()->layer = kGroundLayer;
    return ground->object()->add<BoxCollider>();
}

// The footprint's y is the depth along z. The stone is raised by half its height to stand on the
// ground.
void furnishWall(Ref<Object> wall, Vec2 footprint) {
    const Ref<Object> stone = addSolid(wall, "Stone", boxMesh(), Color::hex(0x9a94ac),
                                       {0, kWallHeight / 2, 0}, {footprint.x, kWallHeight, footprint.y})
                                  ->object();
    // These go on the stone, which has the wall's size as its scale; the parent object has none.
    stone->add<BoxCollider>();
    stone->add<vell::VisionBlockComponent>();
    stone->add<NavObstacle>();
}

void furnishBeacon(Ref<Object> beacon) {
    // Two units high and centred at 1, so the post stands on the ground, and the lamp at 2.2
    // overlaps its top.
    addSolid(beacon, "Post", boxMesh(), Color::hex(0x8a5a1e), {0, 1, 0}, {0.3f, 2, 0.3f});
    addSolid(beacon, "Lamp", sphereMesh(), kGold, {0, 2.2f, 0}, Vec3{0.9f})
        ->material->setFloat("_Ambient", 0.85f);
    beacon->add<vell::VisionComponent>(kBeaconSight);
}

/// A medallion on a billboard.
Ref<SpriteRenderer> addFigure(Ref<Object> unit, std::string_view sprite) {
    // A child of its own, so that turning to the camera and the scale of 2.2 leave the unit itself
    // alone.
    const Ref<Object> figure = Object::create("Figure", unit);
    figure->setLocalPosition({0, 1, 0});
    figure->setLocalScale(2.2f);
    figure->add<LookAtCameraComponent>();
    return figure->add<SpriteRenderer>(resources().sprite(sprite), 1);
}

void furnishEnemy(Ref<Object> enemy) {
    const Ref<SpriteRenderer> figure = addFigure(enemy, "Map/enemy");
    // Starts hidden, so that an enemy does not flash up before the fog component, which is given
    // this renderer, has had its say.
    figure->setEnabled(false);
    enemy->add<vell::FogHideComponent>()->m_RenderersToHide = {figure};
}

Ref<Object> buildScout(Ref<Collider> ground) {
    const Ref<Object> scout = Object::create("Scout");
    scout->setPosition(kScoutStart);
    addFigure(scout, "Map/hero_warrior");
    scout->add<vell::VisionComponent>(kScoutSight);
    scout->add<NavAgent>()->ground = ground;
    // Layer 8 makes the mask 256, the single bit for the ground.
    scout->add<MovementComponent>()->m_WalkableMask = 1u << kGroundLayer;
    return scout;
}

void buildCameraRig() {
    const Ref<Object> rig = Object::create("CameraRig");
    // The eye hangs under the rig, so the movement script can shift the rig while the eye keeps
    // its own rotation.
    const Ref<Object> eye = Object::create("Camera", rig);
    eye->setLocalRotation(fromEuler({0, 180, 0}));
    const Ref<Camera> camera = eye->add<Camera>();
    camera->orthographic = false;
    camera->background = kNight;
    const Ref<CameraMovement> movement = rig->add<CameraMovement>();
    movement->m_MinX = movement->m_MinY = -kCameraReach;
    movement->m_MaxX = movement->m_MaxY = kCameraReach;
}

Ref<vell::FogOfWarManager> buildFog() {
    const Ref<Object> fog = Object::create("FogOfWar");
    const Ref<vell::FogOfWarManager> manager = fog->add<vell::FogOfWarManager>();
    manager->m_MapWidth = manager->m_MapHeight = kFieldSide;
    manager->m_Resolution = kFogResolution;
    manager->m_BlurIterations = 1;
    manager->m_VisionDissapear = true;
    manager->m_FogColor = kNight.withAlpha(0.9f);
    manager->m_FogPlane = Object::create("FogPlane", fog);
    // Slightly above the ground's top at 0, as two surfaces at one height would flicker.
    manager->m_FogPlane->setLocalPosition({0, 0.05f, 0});
    // As large as the map, so that the fog's texels line up with the places they stand for.
    vell::addFogPlane(manager->m_FogPlane, Vec2{kFieldSide}, Color::hex(0x39445e, 0.94f));
    return manager;
}

class FogControls : public GuiComponent {
public:
    explicit FogControls(Ref<vell::FogOfWarManager> fog) : fog_(fog) {}

    void onGui(Gui& gui) override {
        gui.scale = Vec2{Canvas::scaleFactor() * 1.3f};
        gui.label({16, 10, 0, 24}, "Click to walk. The wheel zooms; the screen's edges scroll.",
                  {.background = kNight.withAlpha(0.8f)});
        gui.panel("Fog of war", [&] {
            // Looked up at each drawing, since the spawner joins the same object after this
            // component.
            const Ref<DemoSpawner> spawner = sibling<DemoSpawner>();
            if (gui.button("Spawn vision")) spawner->SpawnVision();
            if (gui.button("Spawn wall")) spawner->SpawnWall();
            if (gui.button("Spawn enemy")) spawner->SpawnEnemy();
            // The toggle is tied to the manager's own flag, and the fog is set up again when it
            // reports true.
            if (gui.toggle("Fog returns", fog_->m_VisionDissapear)) fog_->Reinitialize();
        });
    }

private:
    Ref<vell::FogOfWarManager> fog_;
};

// Returns once the agent has stopped, so the next step of a tour begins from the new place. The
// scout is looked up by the name that buildScout gives it.
void walkTo(Visitor& visitor, Vec3 point) {
    visitor.clickAt(Visitor::onScreen(point));
    visitor.waitUntil("the scout arrives",
                      [] { return !Object::find("Scout")->get<NavAgent>()->isWalking(); });
}

} // namespace

void buildFogSample() {
    buildCameraRig();
    const Ref<Object> controls = Object::create("Controls");
    controls->add<FogControls>(buildFog());
    const Ref<DemoSpawner> spawner = controls->add<DemoSpawner>();
    // The ground is built first because the scout's agent needs its collider.
    spawner->m_Player = buildScout(buildGround());
    spawner->m_VisionPrefab = resources().definePrefab("Fog/Beacon", furnishBeacon);
    spawner->m_EnemyPrefab = resources().definePrefab("Fog/Enemy", furnishEnemy);
    // Spawned walls have one fixed footprint, 5 by 1.2, while those below bring their own.
    spawner->m_WallPrefab =
        resources().definePrefab("Fog/Wall", [](Ref<Object> wall) { furnishWall(wall, {5, 1.2f}); });

    for (const Rect& footprint : kWalls) {
        const Ref<Object> wall = Object::create("Wall");
        // A rectangle is stored by its lowest corner but a wall is placed by its middle: the
        // first, at (-1, -4) and 1.2 by 8 in size, stands at x = -0.4, z = 0.
        wall->setPosition({footprint.center().x, 0, footprint.center().y});
        furnishWall(wall, footprint.size());
    }
    // Uses the prefab defined above, so these enemies are the same as the spawned ones.
    for (const Vec3 position : kEnemies) spawner->m_EnemyPrefab->instantiateAt(position);
}

void tourFogSample(Visitor& visitor) {
    // The fog is worked out in every frame, drawn or not.
    visitor.framesPerSecond = 10;
    // Has to match the label of the button in FogControls.
    visitor.click("Spawn vision");
    // The wall between x = -1 and 0.2 lies across the straight way from the start at x = 13, so
    // the scout has to walk round it.
    walkTo(visitor, {-5, 0, -1});
    visitor.wait(0.7f);
}

} // namespace samples
