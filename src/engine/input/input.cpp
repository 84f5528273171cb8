/*
 * Turns queued events into the input state of one frame. Mouse buttons and keys go through
 * setSwitch, and the first finger is fed through the same setSwitch and movePointer, so readers of
 * the pointer need not tell it from a mouse. beginFrame must run once a frame, before anything
 * reads the state.
 */
#include "engine/input/input.h"

namespace engine {

void Input::beginFrame() {
    pressed_.reset();
    released_.reset();
    pointerDelta_ = scroll_ = {};
    // A lifted finger stays listed as Ended for one whole frame and goes at the start of the next.
    std::erase_if(touches_, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    // The pointer outlives the finger by one frame, so that the release still has a place to land.
    if (pointerIsFinger_ && !pointerFinger_) hasPointer_ = false;

    // The event that ends the loop is popped too, so it is not applied twice. A press and a
    // release queued together take two frames.
    for (bool more = true; more && !queue_.empty(); queue_.pop_front()) {
        more = std::visit([this](const auto& event) { return apply(event); }, queue_.front());
    }
}

void Input::setSwitch(std::size_t index, bool down) {
    if (held_[index] == down) return;
    held_[index] = down;
    (down ? pressed_ : released_).set(index);
}

void Input::movePointer(Vec2 position) {
    if (hasPointer_) pointerDelta_ += position - pointer_;
    pointer_ = position;
    hasPointer_ = true;
}

bool Input::apply(const event::PointerMoved& moved) {
    pointerIsFinger_ = false;
    movePointer(moved.position);
    return true;
}

bool Input::apply(const event::ButtonChanged& changed) {
    setSwitch(bit(changed.button), changed.down);
    return false;
}

bool Input::apply(const event::KeyChanged& changed) {
    setSwitch(bit(changed.key), changed.down);
    return false;
}

bool Input::apply(const event::Scrolled& scrolled) {
    scroll_ += scrolled.notches;
    return true;
}

bool Input::apply(const event::Touched& touched) {
    auto touch =
        std::find_if(touches_.begin(), touches_.end(), [&](auto& t) { return t.finger == touched.finger; });
    if (touch == touches_.end()) {
        if (touched.phase != TouchPhase::Began) return true;
        // Only a finger that lands when no other is listed takes the pointer; a second finger does
        // not inherit it. Forgetting the old position keeps the jump to the new one out of
        // pointerDelta_.
        if (touches_.empty()) {
            pointerFinger_ = touched.finger;
            hasPointer_ = false;
        }
        touch = touches_.insert(touches_.end(), {touched.finger, touched.position});
    }
    // Moves within one frame add up: from 10 to 14 to 20 gives a delta of 10.
    touch->delta += touched.position - touch->position;
    touch->position = touched.position;
    touch->phase = touched.phase;

    const bool ended = touched.phase == TouchPhase::Ended;
    if (pointerFinger_ == touched.finger) {
        pointerIsFinger_ = true;
        movePointer(touched.position);
        setSwitch(bit(MouseButton::Left), !ended);
        if (ended) pointerFinger_.reset();
    }
    return !ended && touched.phase != TouchPhase::Began;
}

Vec2 Input::moveAxes() const {
    const auto either = [this](Key a, Key b) { return isHeld(a) || isHeld(b) ? 1.0f : 0.0f; };
    return {either(Key::Right, Key::D) - either(Key::Left, Key::A),
            either(Key::Up, Key::W) - either(Key::Down, Key::S)};
}

} // namespace engine
