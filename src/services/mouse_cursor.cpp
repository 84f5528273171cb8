/*
 * Only the component that claims the instance sets the cursor at start; after that, each enter or
 * exit event of this object swaps the image.
 */
#include "services/mouse_cursor.h"

#include "engine/platform/display.h"

namespace vell {
namespace {
constexpr Vec2 kTopLeftHotSpot{0, 0};
}

void MouseCursor::onStart() {
    if (claimInstance(Lifetime::Process)) display().setCursor(cursor, kTopLeftHotSpot);
}

void MouseCursor::onPointerEnter(const PointerEvent&) {
    display().setCursor(cursor, kTopLeftHotSpot);
}

void MouseCursor::onPointerExit(const PointerEvent&) {
    display().setCursor(cursorOver, kTopLeftHotSpot);
}

} // namespace vell
