#pragma once

#include "engine/core/math.h"

#include <bitset>
#include <deque>
#include <variant>
#include <vector>

namespace engine {

enum class MouseButton { Left, Right, Middle };

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Left, Right, Up, Down, Space, Enter, Escape, Tab, Backspace, Delete, PageUp, PageDown,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Count,
};
// clang-format on

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int finger = 0;
    Vec2 position{};
    Vec2 delta{};
    TouchPhase phase = TouchPhase::Began;
};

/// What the window, or a script, reports. Positions are pixels from the bottom left.
namespace event {
struct PointerMoved {
    Vec2 position;
};
struct ButtonChanged {
    MouseButton button;
    bool down;
};
struct KeyChanged {
    Key key;
    bool down;
};
struct Scrolled {
    Vec2 notches;
};
struct Touched {
    int finger;
    Vec2 position;
    TouchPhase phase;
};
} // namespace event

using InputEvent = std::variant<event::PointerMoved, event::ButtonChanged, event::KeyChanged, event::Scrolled,
                                event::Touched>;

/// Mouse, keys and touches as they stand this frame. The first finger also drives the pointer and its left
/// button.
///
/// No press is lost at a low frame rate: whatever follows a change of a button waits for the next frame.
class Input {
public:
    void post(const InputEvent& event) { queue_.push_back(event); }
    bool hasQueuedEvents() const { return !queue_.empty(); }

    Vec2 pointer() const { return pointer_; }
    Vec2 pointerDelta() const { return pointerDelta_; }
    /// False before the first event, and after a finger has lifted: nothing is hovered then.
    bool hasPointer() const { return hasPointer_; }
    bool pointerIsFinger() const { return pointerIsFinger_; }
    /// Notches this frame; y is positive away from the player.
    Vec2 scroll() const { return scroll_; }
    const std::vector<Touch>& touches() const { return touches_; }

    bool isHeld(MouseButton button) const { return held_[bit(button)]; }
    bool wasPressed(MouseButton button) const { return pressed_[bit(button)]; }
    bool wasReleased(MouseButton button) const { return released_[bit(button)]; }
    bool isHeld(Key key) const { return held_[bit(key)]; }
    bool wasPressed(Key key) const { return pressed_[bit(key)]; }
    bool wasReleased(Key key) const { return released_[bit(key)]; }

    /// The arrow keys and W, A, S, D, from -1 to 1 on each axis.
    Vec2 moveAxes() const;

    /// For the engine: takes in this frame's events.
    void beginFrame();

private:
    static constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Count);
    using Switches = std::bitset<kKeyCount + 3>;

    static std::size_t bit(Key key) { return static_cast<std::size_t>(key); }
    static std::size_t bit(MouseButton button) { return kKeyCount + static_cast<std::size_t>(button); }

    /// Each returns whether the frame may take further events.
    bool apply(const event::PointerMoved& moved);
    bool apply(const event::ButtonChanged& changed);
    bool apply(const event::KeyChanged& changed);
    bool apply(const event::Scrolled& scrolled);
    bool apply(const event::Touched& touched);
    void setSwitch(std::size_t index, bool down);
    void movePointer(Vec2 position);

    std::deque<InputEvent> queue_;
    Switches held_, pressed_, released_;
    Vec2 pointer_{};
    Vec2 pointerDelta_{};
    Vec2 scroll_{};
    std::vector<Touch> touches_;
    std::optional<int> pointerFinger_;
    bool hasPointer_ = false;
    bool pointerIsFinger_ = false;
};

Input& input();

} // namespace engine
