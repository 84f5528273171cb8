/*
 * Turns points of the world into places on the screen and back. `halfExtents` gives the view's
 * half size at a distance, and the projection, both conversions and the rays are built on it, so
 * they agree. Rotations are undone by conjugation, which needs unit quaternions.
 */
#include "engine/render/camera.h"

#include "engine/platform/display.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace engine {

Ref<Camera> Camera::main() {
    Camera* best = nullptr;
    for (Camera* camera : allActive()) {
        if (!best || camera->depth >= best->depth) best = camera;
    }
    return best;
}

Vec2 Camera::halfExtents(float distance) const {
    const Vec2 screen = screenSize();
    const float aspect = screen.x / screen.y;
    // With a `minAspect` of 1.6, a screen of aspect 0.8 doubles a size of 5 to 10, and the half
    // width of 8 is what aspect 1.6 would show.
    const float height = orthographic ? orthographicSize * std::max(1.0f, minAspect / aspect)
                                      : distance * std::tan(glm::radians(fieldOfView) / 2);
    return {height * aspect, height};
}

Mat4 Camera::viewMatrix() const {
    return glm::translate(glm::mat4_cast(glm::conjugate(object()->rotation())), -object()->position());
}

Mat4 Camera::projectionMatrix() const {
    const Vec2 half = halfExtents(nearClip);
    if (orthographic) return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), half.x / half.y, nearClip, farClip);
}

Vec3 Camera::screenToWorld(Vec3 screenPoint) const {
    // The middle of the screen becomes 0, its edges -1 and 1.
    const Vec2 across = (Vec2{screenPoint} / screenSize() * 2.0f - 1.0f) * halfExtents(screenPoint.z);
    return object()->position() + object()->rotation() * Vec3{across, screenPoint.z};
}

Vec3 Camera::worldToScreen(Vec3 worldPoint) const {
    const Vec3 seen = glm::conjugate(object()->rotation()) * (worldPoint - object()->position());
    const Vec2 half = halfExtents(seen.z);
    // At distance 0 a perspective view has no height to divide by.
    if (half.y == 0) return {};
    return {(Vec2{seen} / half + 1.0f) * 0.5f * screenSize(), seen.z};
}

Ray Camera::screenRay(Vec2 screenPosition) const {
    const Vec3 origin = screenToWorld({screenPosition, nearClip});
    const Vec3 beyond = screenToWorld({screenPosition, nearClip + 100});
    return {origin, orthographic ? object()->forward() : glm::normalize(beyond - origin)};
}

} // namespace engine
