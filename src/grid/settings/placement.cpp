/*
 * Sets where the grid sits and which terrain it lies on. Plain offsets commit one reaction, while
 * a new scale or terrain needs a first step applied before the commit, as the redraw depends on
 * it. That first step also runs before the notice, so listeners come after the scale or terrain
 * has been worked out.
 */
#include "grid/grid_properties.h"

#include "grid/settings/change_rule.h"

#include <bit>

namespace Mosa {

template <class T>
void GridProperties::changeTerrain(T& field, const T& value) {
    if (!store(field, value)) return;
    // Each of the four terrain settings can change which terrain is used, so the terrain is
    // replaced first and the grid is rebuilt on the result.
    apply(Change::ReplaceTerrain);
    commit(Change::Rebuild, Notify::Before);
}

void GridProperties::setGridCenter(Vec2 value) {
    change(settings_.gridCenter, value, Change::RescaleAndRedraw, Notify::Before);
}

void GridProperties::setGridScale(Vec2 value) {
    if (!store(settings_.gridScale, value)) return;
    apply(Change::ComputeGridScale);
    commit(Change::RescaleAndRedraw, Notify::Before);
}

void GridProperties::setGridElevation(float value) {
    change(settings_.gridElevation, value, Change::FitToTerrain, Notify::Before);
}

void GridProperties::setGridElevationBase(float value) {
    change(settings_.gridElevationBase, value, Change::FitToTerrain, Notify::Before);
}

void GridProperties::setGridMinElevationMultiplier(float value) {
    // A negative multiplier is refused, not clamped: the old one stays.
    if (value >= 0) change(settings_.gridMinElevationMultiplier, value, Change::Redraw, Notify::Before);
}

void GridProperties::setGridCameraOffset(float value) {
    change(settings_.gridCameraOffset, value, Change::FitToTerrain, Notify::Before);
}

void GridProperties::setGridNormalOffset(float value) {
    change(settings_.gridNormalOffset, value, Change::Rebuild, Notify::Before);
}

void GridProperties::setGridRoughness(float value) {
    change(settings_.gridRoughness, value, Change::Rebuild, Notify::Before);
}

void GridProperties::setHeightmapSize(int value) {
    if (value <= 0) return;
    // Rounds down to a power of two and adds one: 500 gives 256 + 1 = 257, and 512 gives 513. The
    // comparison sees the rounded size, so asking for 300 when 257 is stored changes nothing.
    const int size = static_cast<int>(std::bit_floor(static_cast<unsigned>(value))) + 1;
    change(settings_.heightmapSize, size, Change::Stored, Notify::After);
}

void GridProperties::setTerrainObject(Ref<Object> value) {
    changeTerrain(settings_.terrainObject, value);
}

void GridProperties::setTerrainObjectsPrefix(const std::string& value) {
    changeTerrain(settings_.terrainObjectsPrefix, value);
}

void GridProperties::setTerrainObjectsLayerMask(LayerMask value) {
    changeTerrain(settings_.terrainObjectsLayerMask, value);
}

void GridProperties::setTerrainObjectsSearchGlobal(bool value) {
    changeTerrain(settings_.terrainObjectsSearchGlobal, value);
}

void GridProperties::setTerrainMeshPivot(Vec2 value) {
    // Only a terrain that supports a pivot reacts, and then the grid is just marked for an update.
    change(settings_.terrainMeshPivot, value, Change::TerrainPivot, Notify::Never);
}

} // namespace Mosa
