#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace engine {

/// Raises `clicked` when the pointer is pressed and released on it. Something on or under its object must
/// catch the pointer. How it looks is up to whoever reads its `state`.
class Button : public Component {
public:
    enum class State { Normal, Hovered, Pressed, Disabled };

    Signal<> clicked;
    bool interactable = true;

    State state() const;

    void onDisable() override { hovered_ = pressed_ = false; }
    void onPointerEnter(const PointerEvent&) override { hovered_ = true; }
    void onPointerExit(const PointerEvent&) override { hovered_ = false; }
    void onPointerDown(const PointerEvent&) override { pressed_ = true; }
    void onPointerUp(const PointerEvent&) override { pressed_ = false; }
    void onPointerClick(const PointerEvent&) override;

private:
    bool hovered_ = false;
    bool pressed_ = false;
};

} // namespace engine
