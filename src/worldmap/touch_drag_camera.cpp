#include "worldmap/touch_drag_camera.h"

#include "engine/input/pointer.h"
#include "engine/platform/display.h"
#include "engine/ui/canvas.h"
#include "worldmap/map_camera.h"

namespace vell {
namespace {

/// In design pixels: enough for an unsteady finger's tap to stay a tap.
constexpr float kDragThreshold = 16;

} // namespace

void TouchDragCamera::onUpdate() {
    const Input& in = input();
    if (in.wasPressed(MouseButton::Left)) {
        held_ = !pointer().isOverInterface();
        dragging_ = false;
        pressPosition_ = in.pointer();
        return;
    }
    if (!held_ || !sibling<MapCamera>()->canMoveCamera) return;
    held_ = in.isHeld(MouseButton::Left);
    dragging_ =
        dragging_ || std::abs(in.pointer().x - pressPosition_.x) > kDragThreshold * Canvas::scaleFactor();
    if (!dragging_) return;

    const float unitsPerPixel = 2 * sibling<Camera>()->halfExtents(0).x / screenSize().x;
    Vec3 position = object()->position();
    // A camera that has snapped to a hero beyond its reach may stay there, or come back.
    position.x = std::clamp(position.x - in.pointerDelta().x * unitsPerPixel, std::min(-reach, position.x),
                            std::max(reach, position.x));
    object()->setPosition(position);
}

} // namespace vell
