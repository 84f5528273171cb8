#pragma once

#include "grid/samples/frame/gui.h"

namespace samples {

/// Scales a GUI pass from the screen size that it was laid out for to the one that `Init` found. Before the
/// first `Init` it scales nothing.
class GUIResizer {
public:
    static void Init(int screenWidth, int screenHeight);
    static void AutoResize(Gui& gui);
    /// A rectangle of the pass as it now stands, in pixels.
    static Rect GetRect(const Gui& gui, float left, float top, float width, float height);

private:
    static inline Vec2 resizeRatio{};
};

} // namespace samples
