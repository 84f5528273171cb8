#pragma once

#include "engine/scene/object.h"
#include "engine/terrain/height_map.h"
#include "grid/types.h"

#include <memory>
#include <string>

namespace engine {
class TerrainData;
} // namespace engine

namespace Mosa {

using engine::HeightMap;

/// The ground that a grid lies on, whatever it is made of. One that is gone, or has no extent, reads as level
/// ground of no size.
class ITerrainWrapper {
public:
    virtual ~ITerrainWrapper() = default;

    virtual Ref<Object> sceneObject() const = 0;
    template <class T>
    Ref<T> GetComponent() const {
        return sceneObject() ? sceneObject()->template get<T>() : nullptr;
    }
    /// Whether the object is one of those that draw the terrain.
    virtual bool includesSceneObject(Ref<Object> object) const = 0;
    /// Whether a ray that hits the object has hit the terrain.
    bool Contains(Ref<Object> object) const { return includesSceneObject(object); }

    virtual bool supportsMultipleObjects() const = 0;
    /// Whether the grid chooses the size of the height map.
    virtual bool supportsCustomHeightmap() const = 0;
    virtual bool supportsPivot() const = 0;
    /// The point of the bounds that counts as the centre, where that is supported.
    virtual void setPivot(Vec2 /*pivot*/) {}

    /// Whether the terrain is drawn.
    virtual bool enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual int heightmapMaximumLOD() const { return 0; }
    virtual void setHeightmapMaximumLOD(int /*level*/) {}

    /// Reads the terrain again.
    virtual void Refresh() {}
    /// Makes the terrain tell the grid when the pointer is over it.
    virtual void SetupTriggers(Cellmosaic& mosa) = 0;

    /// In the world.
    virtual Bounds bounds() const = 0;
    /// Width, range of heights and depth, in the world.
    virtual Vec3 size() const = 0;
    /// Where the grid's centre belongs, in the space of `sceneObject`.
    virtual Vec3 localCenter() const = 0;

    /// Null unless it is the engine's terrain.
    virtual engine::TerrainData* terrainData() const { return nullptr; }
    virtual int heightmapWidth() const = 0;
    virtual int heightmapHeight() const = 0;
    /// From 0 to 1 for the engine's terrain, in world units for meshes. Good until the terrain changes.
    virtual const HeightMap& heights() const = 0;
    /// As much of the rectangle as lies within the height map.
    HeightMap GetHeights(int xBase, int yBase, int width, int height) const {
        return heights().part(xBase, yBase, width, height);
    }
    /// Meshes ignore it.
    virtual void SetHeights(int /*xBase*/, int /*yBase*/, const HeightMap& /*heights*/) {}

    /// Above the terrain's base.
    virtual float SampleInterpolatedHeight(Vec3 worldPosition) const = 0;
    /// `x` and `y` run from 0 to 1 across the terrain's width and depth.
    virtual Vec3 GetInterpolatedNormal(float x, float y) const = 0;
    /// A world position as x and y from -0.5 to 0.5 across the terrain.
    virtual Vec3 GetLocalPoint(Ref<Object> object, Vec3 wsPosition) const = 0;
};

namespace TerrainWrapperProvider {

/// For the engine's terrain on the object or else, if it or a child draws a mesh, for those of the meshes
/// that the other arguments choose. Null for neither.
std::unique_ptr<ITerrainWrapper> GetTerrainWrapper(Ref<Object> terrainObject, std::string prefix,
                                                   LayerMask layerMask, bool searchGlobal, int heightmapWidth,
                                                   int heightmapHeight);

/// The object at or under `root` that a grid could lie on, or null.
Ref<Object> GetSuitableTerrain(Ref<Object> root);

} // namespace TerrainWrapperProvider
} // namespace Mosa
