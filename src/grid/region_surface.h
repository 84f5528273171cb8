#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

#include <memory>
#include <vector>

namespace engine {
class Material;
class MeshRenderer;
class Object;
} // namespace engine

namespace Mosa {

/// The look that the user gave a region, from which its surface is rebuilt after a redraw.
struct RegionLook {
    std::shared_ptr<engine::Material> customMaterial;
    engine::Vec2 customTextureScale{};
    engine::Vec2 customTextureOffset{};
    float customTextureRotation = 0;
    bool customRotateInLocalSpace = false;
};

/// A region's side in the scene. It is kept apart from `Region` because most regions are never filled.
struct RegionSurface : RegionLook {
    RegionLook& look() { return *this; }

    /// Null while the region has no surface.
    engine::Ref<engine::Object> surfaceSceneObject() const;

    engine::Ref<engine::MeshRenderer> renderer;
    /// The further pieces of a surface too large for one mesh; their objects lie under the first.
    std::vector<engine::Ref<engine::MeshRenderer>> childrenSurfaces;
    /// The material to go back to when a highlight ends.
    std::shared_ptr<engine::Material> cachedMat;
};

} // namespace Mosa
