/*
 * Turns input into motion in the fog's scene: the wheel and the screen's edges move the camera
 * rig, a left click sends a unit walking, and billboards tilt towards the camera. Scrolling moves
 * the rig itself, while zooming changes the local offset of its child. A click becomes a ray from
 * the main camera, and the point it hits goes to the `NavAgent` on the same object.
 */
#include "grid/samples/fog/fog_scripts.h"

#include "engine/core/game_time.h"
#include "engine/input/pointer.h"
#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "grid/samples/fog/nav_agent.h"

namespace samples {
namespace {

/// What one notch counts on the wheel's axis.
constexpr float kWheelNotch = 0.1f;
constexpr float kLongestClickRay = 100;
/// The rig's camera looks back along -z.
constexpr float kCameraYaw = 180;

} // namespace

void CameraMovement::onStart() {
    m_Child = object()->child(0);
    m_CurrentZoomLevel = m_MaxZoomDistance;
}

void CameraMovement::onUpdate() {
    zoom();
    move();
}

void CameraMovement::zoom() {
    const float wheel = input().scroll().y * kWheelNotch;
    m_CurrentZoomLevel = glm::clamp(m_CurrentZoomLevel - wheel * m_ZoomSpeed * deltaTime(), m_MinZoomDistance,
                                    m_MaxZoomDistance);
    // An upright arm is tipped about the camera's sideways axis, which the pitch set below leaves
    // unchanged. At a level of 25 and 30 degrees the camera hangs 21.7 units up and 12.5 back.
    m_Child->setLocalPosition(glm::angleAxis(glm::radians(m_Angle), -m_Child->right()) *
                              Vec3{0, m_CurrentZoomLevel, 0});
    m_Child->setLocalRotation(fromEuler({90 - m_Angle, kCameraYaw, 0}));
}

// The view runs along -z, so a low edge pushes towards + and a high one towards -. With a border
// of 5, 3 percent gives 1 and 97 gives -1.
float CameraMovement::pushAt(float percent) const {
    if (percent < 0 || percent > 100) return 0;
    if (percent < m_BorderDistance) return 1;
    return percent > 100 - m_BorderDistance ? -1 : 0;
}

void CameraMovement::move() {
    Vec3 at = object()->position();
    if (input().hasPointer()) {
        const Vec2 percent = input().pointer() * 100.0f / screenSize();
        at += Vec3{pushAt(percent.x), 0, pushAt(percent.y)} * m_MoveSpeed * deltaTime();
    }
    object()->setPosition({glm::clamp(at.x, m_MinX, m_MaxX), at.y, glm::clamp(at.z, m_MinY, m_MaxY)});
}

void MovementComponent::onStart() {
    // A pointer beyond the screen would push nothing, as `pushAt` gives 0 there.
    display().confineCursor(true);
}

void MovementComponent::onUpdate() {
    if (input().wasPressed(MouseButton::Left) && !pointer().isOverInterface()) MapClick(input().pointer());
}

void MovementComponent::MapClick(Vec2 screenPosition) {
    if (const auto hit = raycast(Camera::main()->screenRay(screenPosition), kLongestClickRay, m_WalkableMask))
        sibling<NavAgent>()->setDestination(hit->point);
}

void LookAtCameraComponent::onStart() {
    m_MainCamera = Camera::main()->object();
}

void LookAtCameraComponent::onUpdate() {
    object()->setRotation(lookRotation(object()->position() - m_MainCamera->position()));
    // The local angles can be read once the look rotation is set; fixing the yaw then leaves the
    // tilt to follow the camera.
    const Vec3 angles = toEuler(object()->localRotation());
    object()->setLocalRotation(fromEuler({angles.x, kCameraYaw, angles.z}));
}

} // namespace samples
