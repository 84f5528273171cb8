#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/terrain/terrain_data.h"

#include <memory>

namespace engine {

/// Draws a height field with its corner at the object's position. The object is not to be turned or scaled.
/// Rays hit it once it has a `TerrainCollider`.
class Terrain : public ShapeRenderer {
public:
    /// Without a material it is lit and white. Null data throws `std::invalid_argument`.
    explicit Terrain(std::shared_ptr<TerrainData> data, MaterialPtr look = nullptr);

    bool drawHeightmap = true;
    /// The finest level of detail that is drawn; see `TerrainData::mesh`.
    int heightmapMaximumLOD = 0;

    TerrainData& data() const { return *data_; }
    /// In the world.
    Bounds bounds() const;
    /// The ground under a world position, measured from the object's own height.
    float sampleHeight(Vec3 worldPosition) const;
    Vec3 sampleNormal(Vec3 worldPosition) const;

    /// The child "Foliage", under which belongs whatever grows on the terrain.
    Ref<Object> foliage();
    void setDrawTreesAndFoliage(bool draw) { foliage()->setActive(draw); }

    const Mesh* shape(Vec3 viewDirection) override;

private:
    Vec2 placeOf(Vec3 worldPosition) const;

    std::shared_ptr<TerrainData> data_;
    Ref<Object> foliage_;
    /// Built when it is first drawn, from this revision and level of detail.
    std::unique_ptr<Mesh> mesh_;
    std::uint64_t meshRevision_ = 0;
    int meshLevel_ = 0;
};

} // namespace engine
