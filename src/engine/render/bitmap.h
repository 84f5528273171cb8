#pragma once

#include "engine/core/math.h"

#include <filesystem>
#include <vector>

namespace engine {

/// Red, green, blue and alpha, a byte each.
using Rgba8 = glm::u8vec4;

Rgba8 toRgba8(Color color);
Color toColor(Rgba8 bytes);

/// Pixels in memory, row 0 at the bottom.
struct Bitmap {
    Bitmap() = default;
    explicit Bitmap(Vec2i extent, Rgba8 fill = {})
        : size(extent), pixels(static_cast<std::size_t>(extent.x) * extent.y, fill) {}

    /// Throws `FatalError` when the file is no picture.
    static Bitmap load(const std::filesystem::path& file);
    /// Writes a PNG file; false when it cannot.
    [[nodiscard]] bool save(const std::filesystem::path& file) const;

    Rgba8& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
    const Rgba8& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }

    bool isOpaque() const;
    /// Multiplies each colour by its alpha, so that filtering takes no colour from clear pixels.
    void premultiply();
    /// Half as wide and high, rounded up.
    Bitmap halved() const;
    /// With its outermost pixels repeated once all round.
    Bitmap padded() const;

    Vec2i size{};
    std::vector<Rgba8> pixels;
};

} // namespace engine
