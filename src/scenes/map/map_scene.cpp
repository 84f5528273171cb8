/*
 * Builds the world map scene: a camera, a hexagonal grid with the generator and the click
 * controller on it, the fog and the interface. The functions here mostly fill in the fields of
 * those components, which then run the map. RunData::currentWorld is read while building and
 * selects textures, colours, texts and seas, so it must be set beforehand. The camera comes first
 * because the seas, the controller and the floating texts need it, and the fog comes after the
 * controller and the parent of the places, since it takes both.
 */
#include "scenes/catalog.h"

#include "combat/screen_shake.h"
#include "engine/animation/particles.h"
#include "engine/scene/scenes.h"
#include "grid/cellmosaic.h"
#include "scenes/fight/floating_texts.h"
#include "scenes/map/map_fog.h"
#include "scenes/map/map_pieces.h"
#include "scenes/theme/developer_panel.h"
#include "scenes/theme/widgets.h"
#include "services/scene_names.h"
#include "services/sound_manager.h"
#include "services/tutorial_manager.h"
#include "worldmap/cell_tag.h"
#include "worldmap/grid_click_detector.h"
#include "worldmap/grid_experiment.h"
#include "worldmap/map_camera.h"
#include "worldmap/map_components.h"
#include "worldmap/map_shape.h"
#include "worldmap/touch_drag_camera.h"

namespace vell {
namespace {

using namespace map;
using namespace theme;

/// No run's seed, so that taking the run's always rebuilds the cells.
constexpr int kSceneSeed = 0;
constexpr int kTreeCount = 9;
/// Stands back just far enough to show the start and the boss together.
constexpr float kOverview = 1.09f;
// Raises the camera by half the top bar's height, which centres the map in the space left under
// the bar. One design pixel covers kUnitsPerPixel * kOverview units in this view, hence the
// factor.
constexpr Vec3 kCameraStart{0, kTopBarHeight / 2 * kUnitsPerPixel* kOverview, -1.75f};
// One colour for each world, in world order.
constexpr std::array kCliffColors{Color::hex(0x5a3a26), Color::hex(0x3a2420), Color::hex(0x2a2058)};

/// Gives the land a thickness, once the generator has said where it is.
class Coast : public Component {
public:
    // Hangs a cliff under each land cell that has water at its lower left or lower right. The
    // cliffs are drawn at -20, behind the ground at -10, so only what juts out below the land is
    // seen. The water tags must be in place before this runs.
    void onStart() override {
        const Ref<Mosa::Cellmosaic> grid = Mosa::Cellmosaic::instance();
        for (int cell = 0; cell < countOf(grid->cells); ++cell) {
            const auto isWater = [&](Mosa::CELL_SIDE side) {
                return grid->CellGetTag(grid->CellGetNeighbour(cell, side)) == cellTag::kWater;
            };
            if (grid->CellGetTag(cell) == cellTag::kWater) continue;
            // Water above or beside a cell needs no cliff, because the land's thickness shows only
            // on the side that faces down the screen.
            if (!isWater(Mosa::CELL_SIDE::BottomLeft) && !isWater(Mosa::CELL_SIDE::BottomRight)) continue;
            const Ref<SpriteRenderer> cliff =
                addSprite(object(), resources().sprite("Map/cliff"), layer::kCliffs);
            // Sets the world position, replacing the local one that addSprite gave.
            cliff->object()->setPosition(grid->CellGetPosition(cell));
            // Worlds past the last colour keep it: world 4 is drawn with the colour of world 2.
            cliff->color = kCliffColors[std::min(RunData::currentWorld, countOf(kCliffColors) - 1)];
        }
    }
};

Ref<MapCamera> buildCamera() {
    const Ref<Object> object = Object::create("MapCamera");
    object->setPosition(kCameraStart);
    const Ref<MapCamera> panning = object->add<MapCamera>();
    panning->Camera = object->add<Camera>();
    // Widens the view by 1.5 * 1.09 = 1.635. The zoom is cancelled out by pictures scaled to
    // match, so what remains visible is the overview's 9 percent.
    panning->Camera->orthographicSize *= kZoom * kOverview;
    panning->Camera->minAspect = Canvas::kDesignSize.x / Canvas::kDesignSize.y;
    // Dragging takes its limit from MapCamera, so the two agree on how far the view may go.
    object->add<TouchDragCamera>()->reach = MapCamera::kReach;
    object->add<ScreenShake>();
    return panning;
}

// Lays out the empty board at the size MapShape asks for. Both the generator and the click
// controller are later added to the object returned here.
Ref<Object> buildGrid() {
    Mosa::GridSettings settings;
    settings.gridTopology = Mosa::GRID_TOPOLOGY::Hexagonal;
    settings.pointyTopHexagons = true;
    settings.rowCount = MapShape::kRows;
    settings.columnCount = MapShape::kColumns;
    settings.seed = kSceneSeed;
    settings.numTerritories = 0;
    settings.gridMaskInsideCount = 6;
    settings.showCells = false;
    settings.transparentBackground = true;
    settings.sortingOrder = layer::kGround;
    settings.highlightEffect = Mosa::HIGHLIGHT_EFFECT::None;

    const Ref<Object> grid = Mosa::Cellmosaic::create(settings)->object();
    // Alternate rows are shifted by half a cell, which adds 0.5 to the width. Rows of pointed
    // hexagons interlock, so a row adds only three quarters of a cell's height and the last one a
    // quarter more: four rows would stand 4 * 0.75 + 0.25 = 3.25 cells high. With another scale
    // the cells would no longer measure kCellWidth by kCellHeight.
    grid->setLocalScale(
        {kCellWidth * (MapShape::kColumns + 0.5f), kCellHeight * (MapShape::kRows * 0.75f + 0.25f), 1});
    return grid;
}

// A picture on a canvas of its own, tied to the map's camera and placed at -30, below the cliffs
// and the ground.
Ref<Object> buildSea(int world, Ref<Camera> camera) {
    const Ref<Object> sea = Object::create("Sea");
    sea->add<Canvas>(layer::kSea, camera);
    sea->add<Image>(worldSprite(world, "sea"))->fit = Image::Fit::Cover;
    return sea;
}

// One drifting particle effect over the whole map, drawn above even the hero. Particles fade in
// and end at alpha 0, so none pops in or out, and prewarming has them in the air from the start.
Ref<Object> buildWeather(std::string name, std::string_view sprite, Color color, Vec2 size, Vec2 direction,
                         float rate) {
    const Ref<Object> object = Object::create(std::move(name));
    object
        ->add<ParticleSystem>(ParticleStyle{.sprite = resources().sprite(sprite),
                                            .blend = Blend::Alpha,
                                            .rate = rate,
                                            .prewarm = true,
                                            .area = {48, 20},
                                            .lifetime = {5, 8},
                                            .speed = {0.3f, 0.9f},
                                            .direction = direction,
                                            .size = size,
                                            .aligned = true,
                                            .startColor = color,
                                            .endColor = color.withAlpha(0),
                                            .fadeIn = 0.25f})
        ->order = layer::kWeather;
    return object;
}

void furnishGenerator(GridExperiment& generator, Ref<Camera> camera) {
    // Every shape in the folder becomes a mask, so a new one joins in without a change here.
    for (const MapShape* shape : resources().loadAll<MapShape>("Maps")) generator.masks.push_back(shape);

    // The scene is built anew for every visit, so both sets can be the current world's own.
    const int world = RunData::currentWorld;
    // The texture of one of the current world's own sprites.
    const auto ground = [world](std::string_view name) { return worldSprite(world, name)->texture; };
    // The order matters, as the textures are told apart only by their index. The shallows are the
    // one entry shared by all worlds.
    generator.grassTextures = {ground("land_0"), ground("tree"), resources().sprite("Map/shallows")->texture,
                               ground("land_1")};
    generator.grassTexturesWM2 = generator.grassTextures;
    generator.stoneFloorTexture = ground("boss");
    generator.water = ground("water");
    // The second sea is never that of world 0: in world 0 the pair is seas 0 and 1, in world 2 it
    // is 0 and 2.
    generator.worldBkgs = {buildSea(0, camera), buildSea(std::max(1, world), camera)};

    // Orange motes in world 1, pale blue ones in any other.
    const Color mote = Color::hex(world == 1 ? 0xffa050 : 0xc8e8ff);
    generator.windFXWM1 =
        buildWeather("Wind", "Particles/streak", kIvory.withAlpha(0.2f), {1, 2}, {-12, -4}, 2);
    generator.leafFXWM1 =
        buildWeather("Leaves", "Particles/leaf", Color::hex(0xe8c060), {0.22f, 0.34f}, {-50, -15}, 4);
    generator.fogFXWM1 =
        buildWeather("Mist", "Particles/smoke", kIronLight.withAlpha(0.1f), {3, 5}, {-8, 8}, 1.5f);
    generator.ashFXWM1 = buildWeather("Ash", "Particles/dot", mote, {0.1f, 0.22f}, {60, 100}, 9);

    furnishPlaces(generator);
    generator.numTreeSeeds = kTreeCount;
}

// Hands the controller its camera, hero, marker, sounds and effects. The hero comes hidden from
// buildHero, so showing and placing it is left to the controller.
void furnishController(GridClickDetector& controller, Ref<MapCamera> camera) {
    controller.ourCamera = camera->object();
    controller.mapCamera = camera;
    controller.player = buildHero();
    controller.travelSpeed = 2;
    controller.highlightedCell = markerTemplate();
    controller.worldMapMusic = {resources().sound("Music/map_forest"), resources().sound("Music/map_waste")};
    controller.genericWhoosh = resources().sound("Interface/whoosh");
    controller.healSfx = resources().sound("Map/heal");
    controller.heroSpawnSfx = resources().sound("Map/spawn");
    controller.healExplosionFx = resources().prefab("Effects/heal");
    controller.initalHeroSpawnFX = resources().prefab("Effects/summon");
    controller.initalHeroSpawnFX2 = resources().prefab("Effects/poof");
    // With no inventory scene loaded, the controller gets an inactive warrior of its own to refer
    // to. The check is made once, while building, so the inventory counts only if it is loaded
    // before the map.
    if (!scenes().isLoaded(scene::kInventory)) {
        controller.playerForReference = resources().prefab("Units/warrior")->instantiate();
        controller.playerForReference->setActive(false);
    }
}

// Builds the legend and help buttons and the prompt that asks for a starting cell. The prompt's
// parts go to WorldUIController, which also handles its OK button.
void buildInterface(Ref<GridClickDetector> controller) {
    const Ref<Object> root = canvas("MapCanvas", order::kScene);
    iconButton(root, "Legend", "Icons/legend", {anchor::kBottomRight, {-32, 16}, {56, 56}})
        ->clicked.connect([controller] { controller->openLegend(true); });
    const Ref<Button> help =
        iconButton(root, "MapHelp", "Icons/help", {anchor::kBottomRight, {-100, 22}, {44, 44}});
    help->clicked.connect([] { RunData::tutorialManager->showWhereCompass(); });
    help->clicked.connect(RunData::soundManager, &SoundManager::clickNormal);

    // Worlds from 2 on share the title "map.world2", and the advice below switches at the same
    // number.
    const std::string title = fmt::format("map.world{}", std::min(RunData::currentWorld, 2));
    const Dialog prompt = dialog(root, "StartPrompt", title, {540, 240});
    // Keeps the backdrop thin enough for the map to be seen while the prompt is open.
    prompt.root->get<Image>()->color.a = 0.45f;
    const char* advice = RunData::currentWorld < 2 ? "map.chooseStart" : "map.chooseLastStart";
    // The 90 pixels left free at the bottom clear the button, whose top edge is at 28 + 52 = 80.
    label(prompt.panel, Type::Body, advice, filling({36, 90, 36, kDialogHeader}))->fontSize = 20;
    const Ref<Button> ok = button(prompt.panel, "StartPromptOk", "map.setOut",
                                  {anchor::kBottom, {0, 28}, {220, 52}}, ButtonKind::Main);

    const Ref<WorldUIController> ui = root->add<WorldUIController>();
    ui->fadedBkgDrop = prompt.root;
    ui->chooseStartSpace = prompt.panel;
    ui->okBtn = ok->object();
    ui->gridClickDetector = controller;
    ok->clicked.connect(ui, &WorldUIController::okBtnPress);
}

void offerDeveloperActions(Ref<GridClickDetector> map) {
    const Ref<Object> owner = map->object();
    offerDeveloperAction(owner, "Start a fight", [map] { map->loadCombatDebug(); });
    offerDeveloperAction(owner, "Start a fight at once", [map] { map->loadCombatDebugTwopFiveD(); });
    offerDeveloperAction(owner, "End the run", [map] { map->loadGameOverDebug(); });
    offerDeveloperAction(owner, "Next world", [map] { map->loadNextWorldDebug(); });
    // This one is passed as a plain function because it needs no controller.
    offerDeveloperAction(owner, "Forget the hero's cell", &GridClickDetector::resetPlayerPosSaveDebug);
}

} // namespace

// Components only receive their references here. The generator's spawnParent has to be set before
// buildFog is called, because the fog is handed that same object.
void buildWorldMapScene() {
    const Ref<MapCamera> camera = buildCamera();
    const Ref<Object> grid = buildGrid();

    const Ref<GridExperiment> generator = grid->add<GridExperiment>();
    furnishGenerator(*generator, camera->Camera);
    generator->spawnParent = Object::create("Places");
    Object::create("Coast")->add<Coast>();

    const Ref<GridClickDetector> controller = grid->add<GridClickDetector>();
    furnishController(*controller, camera);
    generator->fogOfWar = buildFog(controller, generator->spawnParent);
    buildInterface(controller);
    offerDeveloperActions(controller);
    buildFloatingTexts(camera->Camera);
}

} // namespace vell
