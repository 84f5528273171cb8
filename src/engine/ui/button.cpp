/*
 * Turns the button's flags into a state: disabled comes first, and a press shows only while
 * hovered.
 */
#include "engine/ui/button.h"

namespace engine {

Button::State Button::state() const {
    if (!interactable) return State::Disabled;
    if (!hovered_) return State::Normal;
    return pressed_ ? State::Pressed : State::Hovered;
}

void Button::onPointerClick(const PointerEvent&) {
    if (interactable) clicked();
}

} // namespace engine
