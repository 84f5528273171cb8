/*
 * Holds a value within a range and mirrors it in the anchors of the fill and the handle. Pointer
 * input passes through the same setter, which does the clamping.
 */
#include "engine/ui/slider.h"

#include "engine/input/pointer.h"
#include "engine/ui/canvas.h"

namespace engine {

void Slider::setValue(float value) {
    // std::clamp needs its bounds in order, so a reversed range holds the value at min_.
    value_ = std::clamp(value, min_, std::max(min_, max_));
    const float share = fraction();
    if (fill) fill->setAnchors({anchor::kBottomLeft, {share, 1}, fill->anchors().pivot});
    if (handle) {
        Anchors anchors = handle->anchors();
        anchors.min.x = anchors.max.x = share;
        handle->setAnchors(anchors);
    }
}

void Slider::setRange(float min, float max) {
    min_ = min;
    max_ = max;
    setValue(value_);
}

float Slider::fraction() const {
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
}

void Slider::follow(const PointerEvent& event) {
    // The handle's parent is the track, so the pointer is measured along the handle's own travel.
    const Ref<Object> track = handle ? handle->parent() : object();
    const Rect travel = track->rect();
    if (!interactable || travel.width <= 0) return;
    const float before = value_;
    setValue(blend(min_, max_, (screenToLocal(track, event.position).x - travel.x) / travel.width));
    // Compared after clamping, so dragging on past an end raises nothing.
    if (value_ != before) moved(value_);
}

} // namespace engine
