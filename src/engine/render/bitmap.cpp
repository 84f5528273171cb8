/*
 * Moves pictures between files and memory, and changes them in place or into new ones. Rows run
 * upwards here but downwards in SDL's surfaces, so `load` flips while it copies and `save` flips a
 * copy before it writes. Averaging and multiplying by alpha use whole numbers, rounded to the
 * nearest.
 */
#include "engine/render/bitmap.h"

#include "engine/core/error.h"

#include <SDL_image.h>

#include <memory>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// A surface over the bitmap's own pixels. Surfaces count their rows from the top, so it is upside down.
Surface surfaceOver(Bitmap& bitmap) {
    constexpr int kBytes = sizeof(Rgba8);
    // The surface borrows the pixels, so the bitmap must outlive it and its vector must not grow
    // meanwhile.
    return {SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.size.x, bitmap.size.y, 8 * kBytes,
                                               bitmap.size.x * kBytes, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

void flip(Bitmap& bitmap) {
    for (int low = 0, high = bitmap.size.y - 1; low < high; ++low, --high)
        std::swap_ranges(&bitmap.at(0, low), &bitmap.at(0, low) + bitmap.size.x, &bitmap.at(0, high));
}

bool copyFlipped(SDL_Surface* from, SDL_Surface* to) {
    for (int y = 0; y < from->h; ++y) {
        SDL_Rect source{0, y, from->w, 1};
        // Of three rows, row 0 goes to row 2 and row 1 stays. The blit also converts the file's
        // pixel format.
        SDL_Rect target{0, from->h - 1 - y, from->w, 1};
        if (SDL_BlitSurface(from, &source, to, &target) != 0) return false;
    }
    return true;
}

} // namespace

// Half a step is added before the fraction is cut off: 0.5 becomes 127.5, then 128, while 2 is
// clamped and gives 255.
Rgba8 toRgba8(Color color) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): the channel is never negative.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(clamp01(channel) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Color toColor(Rgba8 bytes) {
    return {bytes.r / 255.0f, bytes.g / 255.0f, bytes.b / 255.0f, bytes.a / 255.0f};
}

Bitmap Bitmap::load(const std::filesystem::path& file) {
    const Surface decoded{IMG_Load(file.c_str()), SDL_FreeSurface};
    Bitmap bitmap(decoded ? Vec2i{decoded->w, decoded->h} : Vec2i{});
    // With blending off, alpha is copied like the colours; otherwise clear pixels would be mixed
    // into the target.
    if (!decoded || SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE) != 0 ||
        !copyFlipped(decoded.get(), surfaceOver(bitmap).get()))
        throw FatalError(fmt::format("{} cannot be read: {}", file.string(), SDL_GetError()));
    return bitmap;
}

bool Bitmap::save(const std::filesystem::path& file) const {
    Bitmap copy = *this;
    flip(copy);
    const Surface surface = surfaceOver(copy);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

bool Bitmap::isOpaque() const {
    return std::all_of(pixels.begin(), pixels.end(), [](const Rgba8& pixel) { return pixel.a == 255; });
}

void Bitmap::premultiply() {
    for (Rgba8& pixel : pixels) {
        if (pixel.a == 255) continue;
        // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255, which is 100.
        pixel.r = static_cast<std::uint8_t>((pixel.r * pixel.a + 127) / 255);
        pixel.g = static_cast<std::uint8_t>((pixel.g * pixel.a + 127) / 255);
        pixel.b = static_cast<std::uint8_t>((pixel.b * pixel.a + 127) / 255);
    }
}

Bitmap Bitmap::halved() const {
    Bitmap half((size + 1) / 2);
    Rgba8* out = half.pixels.data();
    for (int y = 0; y < size.y; y += 2) {
        const Rgba8* lower = &at(0, y);
        // With an odd size the last row is read twice, and so is the last column: 5 rows make 3,
        // the third from row 4 alone.
        const Rgba8* upper = &at(0, std::min(y + 1, size.y - 1));
        for (int x = 0; x < size.x; x += 2, ++out) {
            const int next = std::min(x + 1, size.x - 1);
            const Rgba8 a = lower[x], b = lower[next], c = upper[x], d = upper[next];
            out->r = static_cast<std::uint8_t>((a.r + b.r + c.r + d.r + 2) / 4);
            out->g = static_cast<std::uint8_t>((a.g + b.g + c.g + d.g + 2) / 4);
            out->b = static_cast<std::uint8_t>((a.b + b.b + c.b + d.b + 2) / 4);
            out->a = static_cast<std::uint8_t>((a.a + b.a + c.a + d.a + 2) / 4);
        }
    }
    return half;
}

Bitmap Bitmap::padded() const {
    Bitmap wider(size + 2);
    for (int y = 0; y < wider.size.y; ++y) {
        // There must be a pixel to repeat, so the bitmap may not be empty. At a height of 4, rows
        // 0 to 5 read 0, 0, 1, 2, 3, 3.
        const Rgba8* row = &at(0, std::clamp(y - 1, 0, size.y - 1));
        wider.at(0, y) = row[0];
        std::copy_n(row, size.x, &wider.at(1, y));
        wider.at(size.x + 1, y) = row[size.x - 1];
    }
    return wider;
}

} // namespace engine
