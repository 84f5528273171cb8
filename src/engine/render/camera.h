#pragma once

#include "engine/scene/object.h"

#include <optional>

namespace engine {

/// Looks along its object's +z and fills the screen. Cameras draw by rising `depth`; screen canvases lie
/// over them all.
class Camera : public Listed<Camera> {
public:
    /// The active camera of the greatest depth, the newest among equals; null when there is none.
    static Ref<Camera> main();

    bool orthographic = true;
    /// Half the view's height in world units.
    float orthographicSize = 5;
    /// On a screen narrower than this, an orthographic view grows in height to keep its width.
    float minAspect = 0;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 1000;
    int depth = 0;
    /// Without one, what earlier cameras drew stays.
    std::optional<Color> background = colors::kBlack;
    std::uint32_t layerMask = ~0u;

    /// Half the view's width and height at `distance` in front of the camera.
    Vec2 halfExtents(float distance) const;
    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;

    /// Starts on the near plane.
    Ray screenRay(Vec2 screenPosition) const;
    /// The z of a screen point is its distance in front of the camera.
    Vec3 screenToWorld(Vec3 screenPoint) const;
    Vec3 worldToScreen(Vec3 worldPoint) const;
};

} // namespace engine
