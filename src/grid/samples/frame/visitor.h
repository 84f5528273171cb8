#pragma once

#include "engine/engine.h"
#include "engine/input/input.h"
#include "grid/samples/frame/gui.h"

namespace samples {

/// The samples on a stepped clock, and someone who uses them through the events that a window would send.
/// Screenshots and tests share it. It throws `std::runtime_error` when it cannot do as it is told.
class Visitor {
public:
    explicit Visitor(std::unique_ptr<Display> display = std::make_unique<Display>());

    /// A tour may lower it, to ten at the least, where every frame is costly.
    float framesPerSecond = 30;

    const Gui& gui() const { return *gui_; }

    /// Loads a sample's scene, or the menu's, and lets it start.
    void open(std::string_view scene);
    /// Opens the sample and takes its tour.
    void tour(const Sample& sample);

    void step(int frames = 1);
    void wait(float seconds);
    void waitUntil(std::string_view what, const std::function<bool()>& condition, float patience = 30);

    // Positions are screen pixels from the bottom left.

    /// Where the main camera shows a point of the world.
    static Vec2 onScreen(Vec3 worldPoint);
    void moveTo(Vec2 position);
    void press(MouseButton button = MouseButton::Left, bool down = true);
    void clickAt(Vec2 position, MouseButton button = MouseButton::Left);
    void drag(Vec2 from, Vec2 to, MouseButton button = MouseButton::Left);
    /// Clicks a control of the interface, `along` of the way from its left edge to its right one.
    void click(std::string_view control, float along = 0.5f);
    void scroll(float notches);
    void hold(Key key, bool down = true);
    void tap(Key key);

private:
    void send(const InputEvent& event);

    Engine engine_;
    Ref<Gui> gui_;
};

} // namespace samples
