#pragma once

/// What an object can be to the fog: something that sees, something that blocks the view, or something that
/// the fog hides. Each is harmless while there is no `FogOfWarManager`.

#include "worldmap/fog/vision.h"

namespace engine {
class Collider;
}

namespace vell {

/// Clears the fog around its object, from its start until it is destroyed.
class VisionComponent : public Component {
public:
    explicit VisionComponent(float range = 5) : m_VisionRange(range) {}

    float m_VisionRange;

    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    Vision m_Vision{0};
};

/// Makes its object's collider cast a shadow of fog.
class VisionBlockComponent : public Component {
public:
    /// Whether the shadow follows the object, which is looked at every `m_UpdateTimeInterval` seconds.
    bool m_UpdateOnTransform = false;
    float m_UpdateTimeInterval = 0.1f;

    void onStart() override;
    void onDestroy() override;

private:
    void UpdateVisionBlocker();
    void registerBlocker();

    Mat4 previousTransform_{1};
    Ref<Collider> m_Collider;
};

/// Hides things while its object stands in the fog. Those that have been destroyed are passed over.
class FogHideComponent : public Component {
public:
    std::vector<Ref<Component>> m_RenderersToHide;
    std::vector<Ref<Object>> m_SceneObjectsToHide;

    void onStart() override;

private:
    void CheckIfInFog();
};

} // namespace vell
