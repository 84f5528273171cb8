/*
 * Keeps the open overlay windows in drawing order by renumbering their canvases from
 * `order::kOverlay` upwards, so that the one shown or raised last gets the highest number. The
 * free functions attach the component to a window and find an open one by its kind.
 */
#include "scenes/theme/overlay_window.h"

#include "engine/ui/canvas.h"

#include <algorithm>

namespace vell::theme {
namespace {

class OverlayWindow : public Listed<OverlayWindow> {
public:
    OverlayWindow(Overlay which, Ref<Canvas> canvas) : kind(which), canvas_(canvas) {}

    /// The open ones, from back to front.
    static std::vector<OverlayWindow*> stack() {
        std::vector<OverlayWindow*> open = allActive();
        std::ranges::sort(open, {}, [](const OverlayWindow* window) { return window->canvas_->order; });
        return open;
    }

    void raise() {
        int next = order::kOverlay;
        // The others keep their order and close up any gaps: with three open they get 30 and 31,
        // and this one 32.
        for (OverlayWindow* window : stack()) {
            if (window != this) window->canvas_->order = next++;
        }
        canvas_->order = next;
    }

    void onEnable() override { raise(); }

    const Overlay kind;

private:
    Ref<Canvas> canvas_;
};

} // namespace

void stackWhenShown(Ref<Object> window, Overlay kind) {
    window->add<OverlayWindow>(kind, window->getInParent<Canvas>());
}

bool raiseIfCovered(Overlay kind) {
    const std::vector<OverlayWindow*> open = OverlayWindow::stack();
    const auto window = std::ranges::find(open, kind, &OverlayWindow::kind);
    if (window == open.end() || *window == open.back()) return false;
    (*window)->raise();
    return true;
}

} // namespace vell::theme
