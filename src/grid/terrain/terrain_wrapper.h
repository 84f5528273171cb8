#pragma once

#include "grid/types.h"

namespace Mosa {

/// The ground that a grid lies on, whatever it is made of.
class ITerrainWrapper {
public:
    virtual ~ITerrainWrapper() = default;

    virtual Ref<Object> sceneObject() const = 0;
    /// Whether the object is one of those that draw the terrain.
    virtual bool includesSceneObject(Ref<Object> object) const = 0;
    /// Whether a ray that hits the object has hit the terrain.
    virtual bool Contains(Ref<Object> object) const = 0;
    virtual bool supportsPivot() const = 0;

    /// In the world.
    virtual Bounds bounds() const = 0;
    /// Above the terrain's base.
    virtual float SampleInterpolatedHeight(Vec3 worldPosition) const = 0;
    /// `x` and `y` run from 0 to 1 across the terrain's width and depth.
    virtual Vec3 GetInterpolatedNormal(float x, float y) const = 0;
    /// A world position as x and y from -0.5 to 0.5 across the terrain.
    virtual Vec3 GetLocalPoint(Ref<Object> object, Vec3 wsPosition) const = 0;
};

namespace TerrainWrapperProvider {

/// The object at or under `root` that a grid could lie on, or null.
Ref<Object> GetSuitableTerrain(Ref<Object> root);

} // namespace TerrainWrapperProvider
} // namespace Mosa
