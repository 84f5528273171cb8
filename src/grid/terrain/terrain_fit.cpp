/*
 * Keeps a grid lying on its terrain. `BuildTerrainWrapper` chooses the ground,
 * `UpdateTerrainReference` attaches the grid to it and measures its roughness, and `FitToTerrain`
 * scales, levels and lifts the grid. The last two use `terrain_` untested, so a wrapper must exist
 * by then. `terrainFit_` holds the pose and lift of the last fit, and comparing with them decides
 * whether to read the terrain again, just move the grid, or do nothing.
 */
#include "grid/cellmosaic.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "grid/terrain/roughness.h"

namespace Mosa {
namespace {

constexpr float kLevelPitch = 90;
constexpr float kLevelTolerance = 1e-5f;
/// Above the terrain, for each unit of `gridMinElevationMultiplier`.
constexpr float kLeastLift = 0.01f;
/// Towards the camera, for each unit of `gridCameraOffset` and of its squared distance.
constexpr float kCameraLift = 0.001f;

TerrainFit::Pose poseOf(const Object& grid) {
    return {grid.position(), grid.rotation(), grid.worldScale(),
            grid.parent() ? grid.parent()->worldScale() : Vec3{}};
}

/// Leaves alone what is right already: angles do not survive the round trip exactly, and any change redraws.
void layLevel(Object& grid, Vec3 scale) {
    if (grid.localScale() != scale) grid.setLocalScale(scale);
    // Level means that the grid's forward axis points straight down in its parent's space. A turn
    // about the vertical keeps that true and is left as it is.
    if (glm::distance(grid.localRotation() * Vec3{0, 0, 1}, Vec3{0, -1, 0}) < kLevelTolerance) return;
    const Vec3 angles = engine::toEuler(grid.localRotation());
    grid.setLocalRotation(engine::fromEuler({kLevelPitch, angles.y, angles.z}));
}

void reparentKeepingLocalValues(Object& child, Ref<Object> parent) {
    if (child.parent() == parent) return;
    // These are read before the change of parent and written back after it, so the same numbers
    // now count from the new parent.
    const Vec3 position = child.localPosition();
    const engine::Quat rotation = child.localRotation();
    const Vec3 scale = child.localScale();
    child.setParent(parent);
    child.setLocalPosition(position);
    child.setLocalRotation(rotation);
    child.setLocalScale(scale);
}

} // namespace

void Cellmosaic::BuildTerrainWrapper() {
    // A wrapper is kept while its object and both sides of its height map still match. Otherwise
    // it is replaced, and `terrain_` becomes null if the object offers no ground.
    const bool fits = terrain_ && terrainObject() && terrain_->sceneObject() == terrainObject() &&
                      terrain_->heightmapWidth() == heightmapSize() &&
                      terrain_->heightmapHeight() == heightmapSize();
    if (fits) return;
    terrain_ = TerrainWrapperProvider::GetTerrainWrapper(
        terrainObject(), terrainObjectsPrefix(), terrainObjectsLayerMask(), terrainObjectsSearchGlobal(),
        heightmapSize(), heightmapSize());
}

void Cellmosaic::UpdateTerrainReference(bool reuseTerrainData) {
    reparentKeepingLocalValues(*object(), terrain_->sceneObject());
    if (const auto quad = sibling<engine::MeshRenderer>()) quad->setEnabled(false);
    if (const auto collider = sibling<engine::Collider>()) collider->destroyNow();

    // Fitting comes second, so that it spans the meshes as they are now.
    if (CalculateTerrainRoughness(reuseTerrainData)) {
        // The surfaces followed the old heights, so they are rebuilt. An incremental redraw keeps
        // the cell layer.
        pending_.refreshCellMesh = pending_.refreshTerritoriesMesh = true;
        territoryMeshes_.clear();
        DestroyTerritoryLayer();
        if (!pending_.isIncremental()) DestroyCellLayer();
    }
    terrain_->SetupTriggers(*this);
    // This must precede the fit, which would otherwise return early when pose and lift are
    // unchanged.
    terrainFit_.lastLift.reset();
    FitToTerrain();
}

bool Cellmosaic::CalculateTerrainRoughness(bool reuseTerrainData) {
    const engine::Vec2i size{terrain_->heightmapWidth(), terrain_->heightmapHeight()};
    // Roughness is reused only for a height map of the same size. False tells the caller that its
    // meshes may stay.
    if (reuseTerrainData && size == terrainFit_.heightMapSize) return false;
    terrain_->Refresh();
    terrainFit_.heightMapSize = size;
    terrainFit_.terrainRoughnessMap = computeRoughness(terrain_->heights(), gridRoughness());
    return true;
}

void Cellmosaic::FitToTerrain() {
    // Until a redraw has made it a child of the terrain, its local values mean something else.
    if (!cameraMain || !terrain_->sceneObject() || object()->parent() != terrain_->sceneObject()) return;
    if (!spanTerrain()) return;

    TerrainFit& fit = terrainFit_;
    // Taken after spanning, so a change of scale made there counts as a change of pose.
    const TerrainFit::Pose pose = poseOf(*object());
    const TerrainFit::Lift lift{gridElevationCurrent(), gridCameraOffset(), gridMinElevationMultiplier(),
                                cameraMain->object()->position()};
    // The exchange stands first so that the flag is cleared even when the pose has changed as
    // well.
    if (std::exchange(fit.gridNeedsUpdate, false) || pose != fit.lastPose) {
        const bool hasTurned =
            pose.parentScale == fit.lastPose.parentScale && pose.rotation != fit.lastPose.rotation;
        if (hasTurned) pending_.requestRedraw(RedrawType::Full);
        terrain_->Refresh();
        // Reading the terrain again may have changed its bounds, so the grid is spanned anew
        // before it is placed.
        spanTerrain();
    } else if (lift == fit.lastLift) {
        return;
    }
    object()->setLocalPosition(placeOverTerrain(lift));
    // The pose is read again after the move. Keeping the earlier one would make the grid's own
    // move look like a change, and the terrain would be read again at the next fit.
    fit.lastPose = poseOf(*object());
    fit.lastLift = lift;
}

bool Cellmosaic::spanTerrain() {
    const Vec3 size = terrain_->size();
    const Vec3 parentScale = terrain_->sceneObject()->worldScale();
    terrainFit_.terrainWidth = size.x;
    // Both scales are divisors below. The width is already recorded, so ground without extent
    // leaves it at zero.
    if (size.x == 0 || parentScale.x == 0 || parentScale.z == 0) return false;
    terrainFit_.terrainDepth = size.z;
    terrainFit_.maxRoughnessWorldSpace = gridRoughness() * size.y;
    terrain_->setPivot(terrainMeshPivot());
    // The grid lies flat, so its y scale covers the depth: 200 by 100 under a parent scale of 2
    // gives (100, 50, 1).
    layLevel(*object(), {size.x / parentScale.x, size.z / parentScale.z, 1});
    return true;
}

Vec3 Cellmosaic::placeOverTerrain(const TerrainFit::Lift& lift) const {
    const Vec3 place =
        terrain_->localCenter() + Vec3{0, lift.elevation + lift.minElevationMultiplier * kLeastLift, 0};
    const Vec3 toCamera = lift.cameraPosition - terrain_->sceneObject()->toWorld(place);
    // A camera exactly at the place gives no direction to normalize.
    if (lift.cameraOffset <= 0 || toCamera == Vec3{}) return place;
    const Vec3 fromMiddle = lift.cameraPosition - terrain_->bounds().center();
    // The shift grows with the square of the distance from the terrain's centre: at 100 units, an
    // offset of 0.5 gives 10000 * 0.5 * 0.001 = 5.
    return place +
           glm::normalize(toCamera) * (glm::dot(fromMiddle, fromMiddle) * lift.cameraOffset * kCameraLift);
}

Ground Cellmosaic::ground() const {
    if (!terrain_) return {};
    // The function reads `terrain_` when it is called, not when it is made, so it must not outlive
    // this grid or its wrapper.
    return {[this](Vec2 point) { return terrain_->SampleInterpolatedHeight(object()->toWorld({point, 0})); },
            terrainFit_.maxRoughnessWorldSpace};
}

Vec3 Cellmosaic::normalOffsetAt(Vec2 localPosition) const {
    if (!terrain_ || gridNormalOffset() <= 0) return {};
    // Local positions are centred on zero, while normals are looked up from 0 to 1: -0.25 becomes
    // 0.25.
    const Vec3 normal = terrain_->GetInterpolatedNormal(localPosition.x + 0.5f, localPosition.y + 0.5f);
    // The inverse rotation brings the normal from the world into the grid's own space.
    return glm::inverse(object()->rotation()) * normal * gridNormalOffset();
}

} // namespace Mosa
