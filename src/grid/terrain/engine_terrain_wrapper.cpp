/*
 * Passes a grid's terrain calls on to the engine's terrain. The methods test the stored reference
 * first and fall back to an empty, zero or upright value, or do nothing, when there is no terrain;
 * `GetLocalPoint` gets this through `size`.
 */
#include "grid/terrain/engine_terrain_wrapper.h"

#include "engine/terrain/terrain.h"
#include "engine/terrain/terrain_collider.h"
#include "grid/terrain/terrain_trigger.h"

namespace Mosa {

// Reads the object from `terrain`, which therefore has to be set here, unlike in the calls that
// follow.
EngineTerrainWrapper::EngineTerrainWrapper(Ref<engine::Terrain> terrain)
    : terrain_(terrain), object_(terrain->object()) {}

bool EngineTerrainWrapper::enabled() const {
    return terrain_ && terrain_->drawHeightmap;
}

void EngineTerrainWrapper::setEnabled(bool enabled) {
    if (!terrain_) return;
    terrain_->drawHeightmap = enabled;
    terrain_->setDrawTreesAndFoliage(enabled);
}

int EngineTerrainWrapper::heightmapMaximumLOD() const {
    return terrain_ ? terrain_->heightmapMaximumLOD : 0;
}

void EngineTerrainWrapper::setHeightmapMaximumLOD(int level) {
    if (terrain_) terrain_->heightmapMaximumLOD = level;
}

void EngineTerrainWrapper::SetupTriggers(Cellmosaic& mosa) {
    if (object_) TerrainTrigger::Init<engine::TerrainCollider>(*object_, mosa);
}

Bounds EngineTerrainWrapper::bounds() const {
    return terrain_ ? terrain_->bounds() : Bounds{};
}

Vec3 EngineTerrainWrapper::size() const {
    return terrain_ ? terrain_->data().size() : Vec3{};
}

engine::TerrainData* EngineTerrainWrapper::terrainData() const {
    return terrain_ ? &terrain_->data() : nullptr;
}

const HeightMap& EngineTerrainWrapper::heights() const {
    // Static because a reference is returned, which must outlive the call.
    static const HeightMap kNoHeights;
    return terrain_ ? terrain_->data().heights() : kNoHeights;
}

void EngineTerrainWrapper::SetHeights(int xBase, int yBase, const HeightMap& heights) {
    if (terrain_) terrain_->data().setHeights(xBase, yBase, heights);
}

float EngineTerrainWrapper::SampleInterpolatedHeight(Vec3 worldPosition) const {
    return terrain_ ? terrain_->sampleHeight(worldPosition) : 0;
}

Vec3 EngineTerrainWrapper::GetInterpolatedNormal(float x, float y) const {
    return terrain_ ? terrain_->data().interpolatedNormal(x, y) : Vec3{0, 1, 0};
}

Vec3 EngineTerrainWrapper::GetLocalPoint(Ref<Object> object, Vec3 wsPosition) const {
    const Vec3 extent = size();
    // A missing terrain has a zero size, so this covers it as well as the divisions below.
    if (!object || extent.x == 0 || extent.z == 0) return {};
    const Vec3 local = object->toLocal(wsPosition);
    // Offsets from the terrain's corner become -0.5 to 0.5: 250 on an extent of 1000 gives -0.25.
    // The terrain's z turns into the grid's y.
    return {local.x / extent.x - 0.5f, local.z / extent.z - 0.5f, 0};
}

} // namespace Mosa
