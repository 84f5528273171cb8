/*
 * Moves the map camera sideways in two stages. Each fixed step turns pointer and keys into a
 * velocity, and each frame moves the object by that velocity, so cameraVel is the state the two
 * share. SetPosition places the object directly and leaves the velocity alone.
 */
#include "worldmap/map_camera.h"

#include "engine/input/input.h"
#include "engine/platform/display.h"
#include "engine/render/camera.h"

namespace vell {
namespace {

constexpr int kEdgesPerScreenWidth = 50;
// Speeds, and what one fixed step does to them.
constexpr float kTopSpeed = 3;
// A steady push gains 0.6 a step, since the damping takes back 0.2 of the 0.8.
constexpr float kPush = 0.8f;
constexpr float kDamping = 0.2f;
constexpr float kLeastSpeed = 0.1f;
constexpr float kRefreshTime = 0.2f;

} // namespace

Rect MapCamera::bounds() {
    const int width = display().size().x;
    // Whole pixels: a width of 1920 gives edges of 38, so the middle runs from 38 to 1882.
    const int edgePixels = width / kEdgesPerScreenWidth;
    const auto edge = static_cast<float>(edgePixels);
    return Rect::between({edge, 0}, {width - edge, 0});
}

void MapCamera::onFixedUpdate() {
    if (canMoveCamera) {
        HandleMouseInput();
    } else {
        // onUpdate does not look at canMoveCamera, so a velocity left standing would keep the map
        // sliding.
        setVelToZero();
    }
}

void MapCamera::onUpdate() {
    if (cameraVel != 0) object()->setPosition(object()->position() + Vec3{cameraVel * deltaTime(), 0, 0});
}

void MapCamera::HandleMouseInput() {
    const Input& in = input();
    const float x = object()->position().x;
    const bool pushedRight = (in.hasPointer() && in.pointer().x > bounds().max().x) || in.isHeld(Key::D);
    const bool pushedLeft = (in.hasPointer() && in.pointer().x < bounds().x) || in.isHeld(Key::A);
    // Reach and speed are tested before the push, so both can be overshot: 2.9 still takes a push
    // and ends the step at 3.5.
    if (pushedRight && x < kReach && cameraVel < kTopSpeed) cameraVel += kPush;
    if (pushedLeft && x > -kReach && cameraVel > -kTopSpeed) cameraVel -= kPush;

    const float speed = std::abs(cameraVel) - kDamping;
    // Snapping to zero below 0.1 keeps the damping from swinging the speed past zero and back.
    cameraVel = speed < kLeastSpeed ? 0 : std::copysign(speed, cameraVel);
}

Vec2 MapCamera::ApplyBounds(float x, float y) const {
    const Vec2 half = Camera->halfExtents(0);
    return glm::min(glm::max(Vec2{x, y}, bounds().min() + half), bounds().max() - half);
}

void MapCamera::SetPosition(float x, float y) {
    object()->setPosition({ApplyBounds(x, y), object()->position().z});
}

Routine MapCamera::RefreshCamera() {
    Camera->setEnabled(false);
    co_await seconds(kRefreshTime);
    Camera->setEnabled(true);
}

} // namespace vell
