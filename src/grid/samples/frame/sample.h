#pragma once

#include "engine/scene/object.h"

#include <functional>
#include <string_view>

namespace samples {

using namespace engine;

class Visitor;

/// A scene that shows one thing. The program adds the way back to the menu.
struct Sample {
    /// Also the name of its scene.
    std::string_view name;
    /// One line.
    std::string_view description;
    std::function<void()> build;
    /// Uses the sample until the screen shows what it is about. One that needs no input has none.
    std::function<void(Visitor&)> tour;
};

} // namespace samples
