/*
 * Creates grids, lists the enabled ones and runs each through its life. `onEnable` prepares input,
 * camera and material colours and then has `Init` build the cells, once per grid. From then on
 * `onLateUpdate` does each frame's pending work before it moves the pointer on, and `onDestroy`
 * takes the grid off the shared list. A grid that is added to an object without a quad takes
 * another way: it creates a second grid for that terrain and destroys itself.
 */
#include "grid/cellmosaic.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/storage/resources.h"
#include "grid/look/shader_params.h"

#include <algorithm>

namespace Mosa {
namespace {

constexpr char kObjectName[] = "Cellmosaic";
constexpr int kQuadVertexCount = 4;
constexpr std::size_t kTextureSlots = 32;
constexpr float kDefaultHexSize = 0.01f;
constexpr float kBrightestFactoryChannel = 0.5f;

// Being local to the function, the list is built on first use, whatever the order in which other
// statics are set up.
std::vector<Ref<Cellmosaic>>& enabledGrids() {
    static std::vector<Ref<Cellmosaic>> grids;
    return grids;
}

Ref<Cellmosaic> furnish(Ref<Object> object, GridSettings settings) {
    // The quad goes on before the grid, because a grid that is enabled without one takes its
    // object for a terrain.
    object->add<engine::MeshRenderer>(engine::Mesh::quad(),
                                      engine::Material::create("Cellmosaic/Background"));
    return object->add<Cellmosaic>(std::move(settings));
}

Ref<Cellmosaic> findShownGrid() {
    for (const Ref<Object> root : engine::scenes().roots()) {
        for (const Ref<Cellmosaic> grid : root->getAllInChildren<Cellmosaic>()) {
            if (grid->object()->isShown()) return grid;
        }
    }
    return nullptr;
}

// Draws colours for the full `MAX_TERRITORIES`, not for the present number, so the count of
// territories does not shift the random numbers drawn afterwards. Channels stay at or below 0.5,
// which keeps the colours dark.
std::vector<Color> drawFactoryColors() {
    std::vector<Color> colors(MAX_TERRITORIES);
    for (Color& color : colors) {
        for (float* channel : {&color.r, &color.g, &color.b})
            *channel = engine::rng().range(0.0f, kBrightestFactoryChannel);
    }
    return colors;
}

} // namespace

Ref<Cellmosaic> Cellmosaic::create(GridSettings settings, Ref<Object> parent) {
    return furnish(Object::create(kObjectName, parent), std::move(settings));
}

const engine::Prefab* Cellmosaic::prefab() {
    return engine::resources().definePrefab("Prefabs/Cellmosaic",
                                            [](Ref<Object> made) { furnish(made, {}); });
}

Cellmosaic::Cellmosaic(GridSettings settings)
    : GridProperties(std::move(settings)), textures(kTextureSlots) {}

Cellmosaic::~Cellmosaic() = default;

Ref<Cellmosaic> Cellmosaic::instance() {
    static Ref<Cellmosaic> found;
    if (found) return found;
    found = findShownGrid();
    // A grid that has not been enabled yet is started here, so that the caller gets one with
    // cells. When `onEnable` runs again later, it neither builds the cells twice nor lists the
    // grid twice.
    if (!found)
        engine::logWarning("Cellmosaic sceneobject not found in the scene!");
    else if (!found->initialised_)
        found->onEnable();
    return found;
}

const std::vector<Ref<Cellmosaic>>& Cellmosaic::grids() {
    return enabledGrids();
}

Ref<Cellmosaic> Cellmosaic::GetGridAt(Vec3 position) {
    const auto found =
        std::ranges::find_if(grids(), [&](Ref<Cellmosaic> grid) { return grid->Contains(position); });
    return found == grids().end() ? nullptr : *found;
}

void Cellmosaic::onEnable() {
    if (!input) input = std::make_shared<DefaultInputSystem>();
    input->Init();
    // The exchange clears the flag, so the question whether the object is a terrain is asked only
    // the first time the grid is enabled.
    if (std::exchange(newInHierarchy_, false) && !hasOwnQuad()) return attachToTerrain();

    // A width of 0 means unset and becomes a hundredth of the object's world width scale: 0.1 at a
    // scale of 10.
    if (regularHexagonsWidth() == 0)
        settings_.regularHexagonsWidth = kDefaultHexSize * object()->worldScale().x;
    findCamera();
    updateMaterialColors();
    if (!initialised_) Init();
    if (!engine::contains(grids(), Ref(this))) enabledGrids().emplace_back(this);
}

void Cellmosaic::onLateUpdate() {
    if (!initialised_) return;
    // Comes before the pointer's step, so that the pointer is tested against cells that are up to
    // date.
    CheckGridChanges();
    // Sent every frame because the target may move. The value is global, so grids with different
    // targets would share the last one sent.
    if (circularFadeEnabled() && circularFadeTarget())
        engine::Material::setGlobalVector(ShaderParams::CircularFadePosition,
                                          {circularFadeTarget()->position(), 0});
    pointer_.step();
}

void Cellmosaic::onDestroy() {
    DestroySurfaces();
    std::erase(enabledGrids(), Ref(this));
    terrain_.reset();
    disposalManager_.DisposeAll();
}

void Cellmosaic::Init() {
    initialised_ = true;
    // Must precede the colours and the redraw, which then come out the same for the same seed. It
    // resets the generator that the whole program shares.
    engine::rng().reseed(seed());
    factoryColors_ = drawFactoryColors();
    // Only ever grows the list, so a longer one from the caller keeps its entries.
    if (textures.size() < kTextureSlots) textures.resize(kTextureSlots);
    materials_.UpdateMaterialCircularFade();
    if (enableRectangleSelection()) CheckRectangleSelectionObject();

    // The masks are read before the redraw, since the visibility of the new cells depends on them.
    // Configurations load last, onto cells and territories that already exist.
    ReadMaskContents();
    ReadFlatMaskContents();
    Redraw();
    createTerritoriesFromTexture();
    loadConfigurations();
}

bool Cellmosaic::hasOwnQuad() const {
    const auto renderer = sibling<engine::MeshRenderer>();
    // The quad is recognised by its four vertices alone; a missing renderer or mesh counts as
    // having none.
    return renderer && renderer->mesh && renderer->mesh->vertexCount() == kQuadVertexCount;
}

void Cellmosaic::attachToTerrain() {
    // Without a suitable terrain the grid stays on the object but builds nothing, and
    // `onLateUpdate` passes over it until it is initialised.
    if (!TerrainWrapperProvider::GetSuitableTerrain(object())) return;
    try {
        // The prefab brings its own quad, so the new grid does not end up here in its turn.
        const Ref<Object> made = prefab()->instantiate();
        made->name = kObjectName;
        made->get<Cellmosaic>()->setTerrainObject(object());
    } catch (const std::exception& failure) {
        engine::logError("Unexpected error while attaching Cellmosaic: {}", failure.what());
    }
    // Reached after a logged failure too, so the component goes whether or not the new grid was
    // made.
    destroy();
}

void Cellmosaic::findCamera() {
    if (!cameraMain) cameraMain = engine::Camera::main();
    // While a scene starts up, a camera that was built after the grid is not active yet.
    for (const Ref<Object> root : engine::scenes().roots()) {
        if (cameraMain) break;
        for (const auto camera : root->getAllInChildren<engine::Camera>()) {
            if (!cameraMain && camera->enabled() && camera->object()->isShown()) cameraMain = camera;
        }
    }

    // The shift brings the bit of the grid's layer to the lowest place: a mask of 32 gives 1 for
    // layer 5, but 0 for layer 4, which warns.
    if (!cameraMain)
        engine::logError("No cameras found in scene!");
    else if ((cameraMain->layerMask >> object()->layer & 1) == 0)
        engine::logWarning("Camera is culling Cellmosaic objects! Check the layer of Cellmosaic and the "
                           "culling mask of the camera.");
}

void Cellmosaic::updateMaterialColors() {
    // A clear disputed colour stands for "same as the other frontiers". It is filled in before the
    // materials take their colours from the settings.
    if (settings_.territoryDisputedFrontierColor == engine::colors::kClear)
        settings_.territoryDisputedFrontierColor = settings_.territoryFrontiersColor;
    materials_.updateHighlightColors();
    materials_.updateCellBorderColor();
    materials_.updateFrontierColor();
    materials_.updateDisputedFrontierColor();
}

Territory* Cellmosaic::territoryAt(int territoryIndex) const {
    const bool exists = territoryIndex >= 0 && territoryIndex < engine::countOf(territories);
    return exists ? territories[territoryIndex].get() : nullptr;
}

// The territory is checked before its region, so with three regions in territory 2, both {-1, 0}
// and {2, 3} give null.
Region* Cellmosaic::regionAt(RegionId id) const {
    const Territory* territory = territoryAt(id.territory);
    const bool exists = territory && id.region >= 0 && id.region < engine::countOf(territory->regions);
    return exists ? territory->regions[id.region].get() : nullptr;
}

Color Cellmosaic::territoryFrontiersColor() const {
    return materials_.territoriesMat()->color();
}

Color Cellmosaic::territoryDisputedFrontierColor() const {
    return materials_.territoriesDisputedMat()->color();
}

} // namespace Mosa
