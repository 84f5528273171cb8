/*
 * Translates SDL events into the engine's input events and posts them to Input. It remembers which
 * buttons, keys and fingers are down, so that repeats and unmatched releases are dropped and
 * everything held can be let go when the window loses focus. setWindowSize has to supply the sizes
 * before positions are converted, since mouse and finger positions both depend on them.
 */
#include "engine/platform/event_translator.h"

namespace engine {
namespace {

// Several codes may share one key: the keypad's Enter counts as Enter, and the system's back
// button as Escape.
constexpr std::pair<SDL_Keycode, Key> kNamedKeys[] = {
    {SDLK_LEFT, Key::Left},         {SDLK_RIGHT, Key::Right},         {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},         {SDLK_SPACE, Key::Space},         {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},    {SDLK_ESCAPE, Key::Escape},       {SDLK_AC_BACK, Key::Escape},
    {SDLK_TAB, Key::Tab},           {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
    {SDLK_PAGEUP, Key::PageUp},     {SDLK_PAGEDOWN, Key::PageDown},   {SDLK_LSHIFT, Key::LeftShift},
    {SDLK_RSHIFT, Key::RightShift}, {SDLK_LCTRL, Key::LeftControl},   {SDLK_RCTRL, Key::RightControl},
    {SDLK_LALT, Key::LeftAlt},      {SDLK_RALT, Key::RightAlt},
};

std::optional<Key> keyOf(SDL_Keycode code) {
    // Relies on letters, digits and function keys standing in unbroken order in Key, as they do in
    // SDL: SDLK_c is 2 steps after SDLK_a and becomes Key::C.
    const auto after = [](Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); };
    if (code >= SDLK_a && code <= SDLK_z) return after(Key::A, code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return after(Key::Digit0, code - SDLK_0);
    if (code >= SDLK_F1 && code <= SDLK_F12) return after(Key::F1, code - SDLK_F1);
    for (const auto& [named, key] : kNamedKeys) {
        if (named == code) return key;
    }
    return std::nullopt;
}

std::optional<MouseButton> buttonOf(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    default: return std::nullopt;
    }
}

/// Whether that changed anything: a repeated press, or a release without one, does not.
template <class T>
bool setHeld(std::set<T>& held, T value, bool down) {
    return down ? held.insert(value).second : held.erase(value) > 0;
}

} // namespace

void EventTranslator::setWindowSize(Vec2 points, Vec2 pixels) {
    // At least 1 each way, because toPixels divides by it.
    points_ = glm::max(points, 1.0f);
    pixels_ = pixels;
}

void EventTranslator::translate(const SDL_Event& event, Input& input) {
    switch (event.type) {
    case SDL_MOUSEMOTION: return input.post(event::PointerMoved{toPixels(event.motion.x, event.motion.y)});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return changeButton(event.button, input);
    case SDL_MOUSEWHEEL: return input.post(event::Scrolled{{event.wheel.preciseX, event.wheel.preciseY}});
    case SDL_KEYDOWN:
    case SDL_KEYUP: return changeKey(event.key, input);
    case SDL_FINGERDOWN: return touch(event.tfinger, TouchPhase::Began, input);
    case SDL_FINGERMOTION: return touch(event.tfinger, TouchPhase::Moved, input);
    case SDL_FINGERUP: return touch(event.tfinger, TouchPhase::Ended, input);
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) releaseAll(input);
        return;
    default: return;
    }
}

Vec2 EventTranslator::toPixels(int x, int y) const {
    // Half a point is added to aim at the middle of the point, and y is turned to count from the
    // bottom. With 800 by 600 points on 1600 by 1200 pixels, (10, 10) becomes (21, 1179).
    const Vec2 fromTop = (Vec2{x, y} + 0.5f) * pixels_ / points_;
    return {fromTop.x, pixels_.y - fromTop.y};
}

void EventTranslator::changeButton(const SDL_MouseButtonEvent& event, Input& input) {
    const std::optional<MouseButton> button = buttonOf(event.button);
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // The held set is changed even though nothing may be posted yet, so this test must run exactly
    // once per event.
    if (!button || !setHeld(buttons_, *button, down)) return;
    // The position goes first, so that the press acts where it happened. A move does not end
    // Input's frame, so both arrive together.
    input.post(event::PointerMoved{toPixels(event.x, event.y)});
    input.post(event::ButtonChanged{*button, down});
}

void EventTranslator::changeKey(const SDL_KeyboardEvent& event, Input& input) {
    const std::optional<Key> key = keyOf(event.keysym.sym);
    const bool down = event.type == SDL_KEYDOWN;
    if (key && setHeld(keys_, *key, down)) input.post(event::KeyChanged{*key, down});
}

void EventTranslator::touch(const SDL_TouchFingerEvent& event, TouchPhase phase, Input& input) {
    const auto finger = static_cast<int>(event.fingerId);
    // Drops the moves and the lift of a finger that was never seen to land or that releaseAll has
    // already ended.
    if (phase != TouchPhase::Began && !fingers_.contains(finger)) return;
    // SDL gives finger positions as fractions of the window from the top: y of 0.25 at a height of
    // 1200 becomes 900. The place is stored so that releaseAll can end the touch there.
    const Vec2 position = fingers_[finger] = Vec2{event.x, 1 - event.y} * pixels_;
    if (phase == TouchPhase::Ended) fingers_.erase(finger);
    input.post(event::Touched{finger, position, phase});
}

// Posts a release for everything held, since the real ones may go to another window. With the
// records cleared afterwards, a release that does arrive later is ignored and not reported twice.
void EventTranslator::releaseAll(Input& input) {
    for (const MouseButton button : buttons_) input.post(event::ButtonChanged{button, false});
    for (const Key key : keys_) input.post(event::KeyChanged{key, false});
    for (const auto& [finger, position] : fingers_)
        input.post(event::Touched{finger, position, TouchPhase::Ended});
    buttons_.clear();
    keys_.clear();
    fingers_.clear();
}

} // namespace engine
