#pragma once

#include "engine/render/texture.h"

#include <string>

namespace engine {

/// A picture with its size on screen.
struct Sprite {
    std::shared_ptr<Texture> texture;
    /// In design pixels, whatever the texture's resolution.
    Vec2 size{};
    /// The edges of a nine-slice, which keep their size while the middle stretches.
    Insets border;
    std::string name;
};

} // namespace engine
