#include "grid/samples/frame/visitor.h"

#include "engine/core/game_time.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "grid/samples/frame/menu.h"

#include <fmt/core.h>

namespace samples {
namespace {

/// A panel takes a frame to find its size, and a grid one to apply what a start step has set.
constexpr int kSettlingFrames = 3;
constexpr int kDragSteps = 6;

} // namespace

Visitor::Visitor(std::unique_ptr<Display> display)
    : engine_({.display = std::move(display)}), gui_(defineSamples()) {}

void Visitor::open(std::string_view scene) {
    scenes().load(scene);
    step(kSettlingFrames);
}

void Visitor::tour(const Sample& sample) {
    open(sample.name);
    if (sample.tour) sample.tour(*this);
}

void Visitor::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) engine_.step(1 / framesPerSecond);
}

void Visitor::wait(float seconds) {
    step(ceilToInt(seconds * framesPerSecond));
}

void Visitor::waitUntil(std::string_view what, const std::function<bool()>& condition, float patience) {
    for (const double deadline = gameTime().realNow + patience; !condition(); step()) {
        if (gameTime().realNow > deadline)
            throw std::runtime_error(fmt::format("waited {} s in vain until {}", patience, what));
    }
}

Vec2 Visitor::onScreen(Vec3 worldPoint) {
    return Camera::main()->worldToScreen(worldPoint);
}

void Visitor::send(const InputEvent& event) {
    input().post(event);
    step();
}

void Visitor::moveTo(Vec2 position) {
    send(event::PointerMoved{position});
}

void Visitor::press(MouseButton button, bool down) {
    send(event::ButtonChanged{button, down});
}

void Visitor::clickAt(Vec2 position, MouseButton button) {
    moveTo(position);
    press(button);
    press(button, false);
}

void Visitor::drag(Vec2 from, Vec2 to, MouseButton button) {
    moveTo(from);
    press(button);
    for (int i = 1; i <= kDragSteps; ++i) moveTo(blend(from, to, static_cast<float>(i) / kDragSteps));
    press(button, false);
}

void Visitor::click(std::string_view control, float along) {
    const std::optional<Rect> area = gui_->find(control);
    if (!area) throw std::runtime_error(fmt::format("no control \"{}\" is shown", control));
    clickAt(area->min() + area->size() * Vec2{along, 0.5f});
}

void Visitor::scroll(float notches) {
    send(event::Scrolled{{0, notches}});
}

void Visitor::hold(Key key, bool down) {
    send(event::KeyChanged{key, down});
}

void Visitor::tap(Key key) {
    hold(key);
    hold(key, false);
}

} // namespace samples
