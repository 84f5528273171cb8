/*
 * Presents one engine terrain to a grid through the common ground interface. The answers given
 * inline rest on the stored object and on `heights()` and `size()`, so the map's width and height
 * and the centre follow whatever those return. The fixed flags tell callers that the ground is one
 * object and that the grid chooses neither its height map's size nor its pivot.
 */
#pragma once

#include "grid/terrain/terrain_wrapper.h"

namespace engine {
class Terrain;
} // namespace engine

namespace Mosa {

/// The engine's height field as a grid's ground.
class EngineTerrainWrapper final : public ITerrainWrapper {
public:
    explicit EngineTerrainWrapper(Ref<engine::Terrain> terrain);

    Ref<Object> sceneObject() const override { return object_; }
    // The first test keeps a null object from matching when `object_` is null too.
    bool includesSceneObject(Ref<Object> object) const override { return object && object == object_; }
    bool supportsMultipleObjects() const override { return false; }
    bool supportsCustomHeightmap() const override { return false; }
    bool supportsPivot() const override { return false; }

    bool enabled() const override;
    void setEnabled(bool enabled) override;
    int heightmapMaximumLOD() const override;
    void setHeightmapMaximumLOD(int level) override;
    void SetupTriggers(Cellmosaic& mosa) override;

    Bounds bounds() const override;
    Vec3 size() const override;
    // A size of (200, 30, 100) gives (100, 0, 50).
    Vec3 localCenter() const override { return size() * Vec3{0.5f, 0, 0.5f}; }

    engine::TerrainData* terrainData() const override;
    int heightmapWidth() const override { return heights().width(); }
    int heightmapHeight() const override { return heights().height(); }
    const HeightMap& heights() const override;
    void SetHeights(int xBase, int yBase, const HeightMap& heights) override;

    float SampleInterpolatedHeight(Vec3 worldPosition) const override;
    Vec3 GetInterpolatedNormal(float x, float y) const override;
    Vec3 GetLocalPoint(Ref<Object> object, Vec3 wsPosition) const override;

private:
    Ref<engine::Terrain> terrain_;
    Ref<Object> object_;
};

} // namespace Mosa
