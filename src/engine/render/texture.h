#pragma once

#include "engine/core/math.h"

#include <filesystem>
#include <memory>

namespace engine {

/// A picture. One from a file is decoded when its pixels are first needed.
class Texture {
public:
    static std::shared_ptr<Texture> fromFile(std::filesystem::path file);
};

} // namespace engine
