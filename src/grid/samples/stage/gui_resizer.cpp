/*
 * `Init` stores the ratio of the real screen to the design size, 2 each way for 1600 by 1000 over
 * 800 by 500, and `AutoResize` then makes it a pass's scale.
 */
#include "grid/samples/stage/gui_resizer.h"

#include "engine/platform/display.h"

namespace samples {

void GUIResizer::Init(int screenWidth, int screenHeight) {
    resizeRatio = screenSize() / Vec2{screenWidth, screenHeight};
}

void GUIResizer::AutoResize(Gui& gui) {
    if (resizeRatio.x != 0) gui.scale = resizeRatio;
}

Rect GUIResizer::GetRect(const Gui& gui, float left, float top, float width, float height) {
    return {left * gui.scale.x, top * gui.scale.y, width * gui.scale.x, height * gui.scale.y};
}

} // namespace samples
