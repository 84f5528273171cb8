#pragma once

#include "engine/core/signal.h"
#include "engine/scene/object.h"

namespace engine {

/// A value in a range, shown from left to right: `fill` covers that share of its parent, and `handle` stands
/// at that share of its own. Either may be absent. One that is not `interactable` serves as a bar.
class Slider : public Component {
public:
    Ref<Object> fill;
    Ref<Object> handle;
    bool interactable = false;
    /// Raised when the player has moved it, not by `setValue`.
    Signal<float> moved;

    float value() const { return value_; }
    /// Held to the range.
    void setValue(float value);
    void setRange(float min, float max);
    /// The value as a share of the range; 0 for an empty range.
    float fraction() const;

    void onEnable() override { setValue(value_); }
    void onPointerDown(const PointerEvent& event) override { follow(event); }
    void onDrag(const PointerEvent& event) override { follow(event); }

private:
    void follow(const PointerEvent& event);

    float value_ = 0;
    float min_ = 0;
    float max_ = 1;
};

} // namespace engine
