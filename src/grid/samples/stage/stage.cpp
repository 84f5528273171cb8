/*
 * Furnishes the samples with grid settings, cameras, boards, spheres and lines of text. The
 * settings functions build on one another: a plain base has no territories, the regular topologies
 * add rows and columns, and `withTerritories` alters a finished set. `addBoard` turns settings
 * into a grid and sizes and tints its object, and `addFloor` lays such a board flat. Both kinds of
 * camera start from one helper and then adjust its result.
 */
#include "grid/samples/stage/stage.h"

#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "grid/samples/frame/shapes.h"

namespace samples {
namespace {

constexpr Color kBorder{1, 1, 1, 0.35f};
constexpr Color kFrontier = Color::hex(0xfbe7a6);
constexpr float kFrontierThickness = 2;
constexpr float kBannerZoom = 1.25f;
/// The front camera looks this share of its half height above the origin, which makes room for labels.
constexpr float kHeadroom = 0.07f;

GridSettings plain(GRID_TOPOLOGY topology) {
    GridSettings settings;
    settings.gridTopology = topology;
    settings.numTerritories = 0;
    settings.cellBorderColor = kBorder;
    return settings;
}

GridSettings regular(GRID_TOPOLOGY topology, int rows, int columns) {
    GridSettings settings = plain(topology);
    settings.rowCount = rows;
    settings.columnCount = columns;
    // Kept in step with the rows and columns: 8 by 22 gives 176 cells.
    settings.numCells = rows * columns;
    return settings;
}

Ref<Camera> addCamera(Vec3 position, Color background) {
    const Ref<Object> object = Object::create("Camera");
    object->setPosition(position);
    const Ref<Camera> camera = object->add<Camera>();
    camera->background = background;
    return camera;
}

} // namespace

GridSettings boxes(int rows, int columns) {
    return regular(GRID_TOPOLOGY::Box, rows, columns);
}

GridSettings hexagons(int rows, int columns) {
    return regular(GRID_TOPOLOGY::Hexagonal, rows, columns);
}

GridSettings irregularCells(int count) {
    GridSettings settings = plain(GRID_TOPOLOGY::Irregular);
    settings.numCells = count;
    settings.gridRelaxation = 3;
    return settings;
}

GridSettings withTerritories(GridSettings settings, int count) {
    settings.numTerritories = count;
    settings.showTerritories = true;
    // Overwrites both colours, so a caller that wants others has to assign them to the result.
    settings.territoryFrontiersColor = settings.territoryDisputedFrontierColor = kFrontier;
    settings.territoryFrontiersThickness = kFrontierThickness;
    return settings;
}

Ref<Camera> addFrontCamera(Color background, float halfHeight) {
    // A half height of 240 puts the camera at 16.8, so the view runs from -223.2 to 256.8 and the
    // spare room is at the top.
    const Ref<Camera> camera = addCamera({0, halfHeight * kHeadroom, -100}, background);
    camera->orthographicSize = halfHeight;
    camera->minAspect = Canvas::kDesignSize.x / Canvas::kDesignSize.y;
    return camera;
}

Ref<Camera> addPerspectiveCamera(Vec3 position, Vec3 target, Color background) {
    const Ref<Camera> camera = addCamera(position, background);
    camera->orthographic = false;
    lookAt(camera->object(), target);
    return camera;
}

void lookAt(Ref<Object> viewer, Vec3 target) {
    // The direction is taken from where the viewer stands now, so it has to be placed first and
    // turned again after every move.
    viewer->setRotation(lookRotation(target - viewer->position()));
}

Ref<Cellmosaic> addBoard(GridSettings settings, Vec2 size, Color color) {
    const Ref<Cellmosaic> grid = Cellmosaic::create(std::move(settings));
    grid->object()->setLocalScale({size, 1});
    grid->sibling<MeshRenderer>()->material->setColor(color);
    return grid;
}

Ref<Cellmosaic> addFloor(GridSettings settings, Vec2 size, Color color) {
    // Set before `addBoard`, which creates the grid from these settings. They are this function's
    // own copy, so the caller's stay as they were.
    settings.overlayMode = OVERLAY_MODE::Ground;
    const Ref<Cellmosaic> grid = addBoard(std::move(settings), size, color);
    // A quarter turn about x lays the board's upward side along +z, so the second part of `size`
    // becomes its depth.
    grid->object()->setRotation(fromEuler({90, 0, 0}));
    return grid;
}

Ref<Object> addSphere(std::string name, Color color, Vec3 position, float diameter) {
    return addSolid(nullptr, std::move(name), sphereMesh(), color, position, Vec3{diameter})->object();
}

void banner(Gui& gui, float y, std::string_view text, const LabelStyle& style, float height) {
    // The scale isn't put back afterwards, so whatever the same pass draws next is scaled by it
    // too.
    gui.scale = Vec2{Canvas::scaleFactor() * kBannerZoom};
    gui.label({0, y, gui.screen().x, height}, text, style);
}

} // namespace samples
