#pragma once

#include "engine/input/input.h"

#include <SDL.h>

#include <map>
#include <set>

namespace engine {

/// Turns the system's events into those of `Input`. When the window loses the focus it releases whatever is
/// held, since the real release will go to another window.
class EventTranslator {
public:
    /// `points` is the window's size as events measure it, `pixels` as the game does.
    void setWindowSize(Vec2 points, Vec2 pixels);
    void translate(const SDL_Event& event, Input& input);

private:
    Vec2 toPixels(int x, int y) const;
    void changeButton(const SDL_MouseButtonEvent& event, Input& input);
    void changeKey(const SDL_KeyboardEvent& event, Input& input);
    void touch(const SDL_TouchFingerEvent& event, TouchPhase phase, Input& input);
    void releaseAll(Input& input);

    Vec2 points_{1};
    Vec2 pixels_{1};
    std::set<MouseButton> buttons_;
    std::set<Key> keys_;
    std::map<int, Vec2> fingers_;
};

} // namespace engine
