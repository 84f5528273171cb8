#include "scenes/map/map_fog.h"

#include "engine/physics/collider.h"
#include "grid/cellmosaic.h"
#include "scenes/map/map_pieces.h"
#include "services/run_data.h"
#include "worldmap/cell_tag.h"
#include "worldmap/fog/fog_components.h"
#include "worldmap/fog/fog_of_war_manager.h"
#include "worldmap/fog/fog_plane.h"
#include "worldmap/grid_click_detector.h"
#include "worldmap/grid_experiment.h"

namespace vell::map {
namespace {

/// The grid, and the hero's sight beyond its rim.
constexpr Vec2i kFogSize{44, 32};
/// Coarse, because the clouds hide the steps and a software renderer pays for every texel.
constexpr int kFogResolution = 44;
/// What is two steps away is in plain sight, and what is three away lies at the fog's edge.
constexpr float kHeroSight = 2.85f * kCellWidth;
constexpr float kStartCellSight = 1.75f * kCellWidth;

struct FogColors {
    Color depths;
    Color clouds;
};
constexpr std::array<FogColors, 3> kWorldFogs{{
    {Color::hex(0x121a2b, 0.88f), Color::hex(0x56688a, 0.95f)},
    {Color::hex(0x1c1216, 0.88f), Color::hex(0x6e5450, 0.95f)},
    {Color::hex(0x120d26, 0.88f), Color::hex(0x52428c, 0.95f)},
}};

/// The fog lies flat while the map stands upright, so things of the map have stand-ins on the fog's plane.
Vec3 onFogPlane(Vec3 onMap) {
    return {onMap.x, 0, onMap.y};
}

class MapFog : public Component {
public:
    MapFog(Ref<GridClickDetector> controller, Ref<Object> places)
        : controller_(controller), places_(places) {}

    void onStart() override {
        for (const Ref<Object> place : places_->children()) {
            if (!place->get<Collider>()) continue;
            standIn("Lookout", place->position(), object())->add<FogHideComponent>()->m_SceneObjectsToHide = {
                place};
        }
        heroSight_ = standIn("HeroSight", controller_->player->position(), object());
        heroSight_->add<VisionComponent>(kHeroSight);
        if (!GridClickDetector::hasSavedPos()) lightStartCells();
    }

    void onUpdate() override {
        if (!controller_->player->activeSelf()) return;
        heroSight_->setPosition(onFogPlane(controller_->player->position()));
        if (startSights_) startSights_->destroy();
    }

private:
    static Ref<Object> standIn(std::string name, Vec3 onMap, Ref<Object> parent) {
        const Ref<Object> made = Object::create(std::move(name), parent);
        made->setPosition(onFogPlane(onMap));
        return made;
    }

    void lightStartCells() {
        startSights_ = Object::create("StartSights", object());
        const Ref<Mosa::Cellmosaic> grid = Mosa::Cellmosaic::instance();
        const int column = firstLandColumn(*grid);
        for (int row = 0; row < grid->cellRowCount(); ++row) {
            const int cell = grid->CellGetIndex(row, column);
            if (grid->CellGetTag(cell) == cellTag::kWater) continue;
            standIn("StartSight", grid->CellGetPosition(cell), startSights_)
                ->add<VisionComponent>(kStartCellSight);
        }
    }

    Ref<GridClickDetector> controller_;
    Ref<Object> places_;
    Ref<Object> heroSight_;
    Ref<Object> startSights_;
};

} // namespace

Ref<Object> buildFog(Ref<GridClickDetector> controller, Ref<Object> places) {
    const FogColors& colors = kWorldFogs[std::min(RunData::currentWorld, countOf(kWorldFogs) - 1)];
    const Ref<Object> fog = Object::create("FogOfWar");
    fog->setActive(false);

    const Ref<Object> plane = Object::create("FogPlane", fog);
    plane->setLocalRotation(fromEuler({-90, 0, 0}));
    const Ref<MeshRenderer> sheet = addFogPlane(plane, kFogSize, colors.clouds);
    sheet->order = layer::kFog;
    sheet->material->setInt("_ZTest", static_cast<int>(Compare::Disabled));

    const Ref<FogOfWarManager> manager = fog->add<FogOfWarManager>();
    manager->m_MapWidth = kFogSize.x;
    manager->m_MapHeight = kFogSize.y;
    manager->m_Resolution = kFogResolution;
    manager->m_BlurIterations = 1;
    manager->m_FogPlane = plane;
    manager->m_FogColor = colors.depths;
    // The scene is built anew after every fight, so a trail of explored ground would not last.
    manager->m_VisionDissapear = true;
    fog->add<MapFog>(controller, places);
    return fog;
}

} // namespace vell::map
