/*
 * Holds a picture as a file path, as bytes or as floats, and fills the pixel vectors on demand.
 * Pixel reads and writes first call `holdPixels`, which picks the vector by format, while the size
 * alone may come from the file's header. Writes end in `store`, which forgets the file, so the
 * pixels in memory become the only source. Even const methods fill these caches, so threads that
 * share a texture need a lock for reading too.
 */
#include "engine/render/texture.h"

#include <array>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace engine {
namespace {

int wrapped(int place, int size, TextureWrap wrap) {
    // `%` keeps the sign of the dividend, hence the second step: place -1 in size 4 gives -1, then
    // 3.
    return wrap == TextureWrap::Clamp ? std::clamp(place, 0, size - 1) : (place % size + size) % size;
}

/// Reads the size from a PNG file's header, which is far quicker than decoding it.
std::optional<Vec2i> pngSize(const std::filesystem::path& file) {
    // In a PNG an 8-byte signature and the first chunk's length and type come before the width and
    // height.
    constexpr std::size_t kWidthAt = 16, kHeightAt = 20;
    std::array<char, 24> header{};
    if (!std::ifstream(file, std::ios::binary).read(header.data(), header.size())) return std::nullopt;
    if (std::string_view(header.data(), 4) != "\x89PNG") return std::nullopt;
    const auto number = [&](std::size_t at) {
        std::uint32_t value = 0;
        // The high byte comes first: 0, 0, 1, 2 makes 258. The cast keeps a negative `char` from
        // setting the upper bits.
        for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<std::uint8_t>(header[i]);
        return static_cast<int>(value);
    };
    return Vec2i{number(kWidthAt), number(kHeightAt)};
}

} // namespace

Texture::Texture(Vec2i size, PixelFormat format) : format_(format), size_(size) {
    if (size.x < 1 || size.y < 1) throw std::invalid_argument("a texture needs at least one pixel");
}

Texture::Texture(Bitmap bitmap) : Texture(bitmap.size) {
    bytes_ = std::move(bitmap.pixels);
}

// Reads nothing yet: the size stays 0 x 0, which `size` takes as unknown.
Texture::Texture(std::filesystem::path file) : file_(std::move(file)) {}

std::shared_ptr<Texture> Texture::fromFile(std::filesystem::path file) {
    return std::make_shared<Texture>(std::move(file));
}

std::shared_ptr<Texture> Texture::fromPixels(Vec2i size, std::span<const Color> pixels, PixelFormat format) {
    auto texture = std::make_shared<Texture>(size, format);
    texture->setPixels(pixels);
    return texture;
}

Vec2i Texture::size() const {
    if (size_.x == 0) {
        const std::optional<Vec2i> declared = pngSize(file_);
        // A file without a PNG header is decoded in full just for its size; the result is kept, so
        // this happens once.
        size_ = declared ? *declared : Bitmap::load(file_).size;
    }
    return size_;
}

void Texture::holdPixels() const {
    if (!bytes_.empty() || !floats_.empty()) return;
    if (format_ != PixelFormat::Rgba8) {
        // No file is consulted here, since a texture made from a file has the format `Rgba8`.
        floats_.assign(static_cast<std::size_t>(size_.x) * size_.y, colors::kClear);
        return;
    }
    Bitmap bitmap = toBitmap();
    // The size may still be unknown here, and indexing needs the one that belongs to these pixels.
    size_ = bitmap.size;
    bytes_ = std::move(bitmap.pixels);
}

Color Texture::pixel(int x, int y) const {
    // Must come before the index is computed, because it may be what sets `size_`.
    holdPixels();
    const std::size_t index =
        static_cast<std::size_t>(wrapped(y, size_.y, wrap)) * size_.x + wrapped(x, size_.x, wrap);
    return floats_.empty() ? toColor(bytes_[index]) : floats_[index];
}

Color Texture::sample(Vec2 uv) const {
    return filter == TextureFilter::Nearest ? sampleNearest(uv) : sampleBilinear(uv);
}

Color Texture::sampleNearest(Vec2 uv) const {
    const Vec2 at = uv * Vec2{size()};
    return pixel(floorToInt(at.x), floorToInt(at.y));
}

Color Texture::sampleBilinear(Vec2 uv) const {
    // Pixel centres lie at halves. With width 4, u = 0.5 gives 1.5: pixels 1 and 2 in equal parts.
    // At u = 0 the lower neighbour is -1, which `pixel` wraps.
    const Vec2 at = uv * Vec2{size()} - 0.5f;
    const Vec2i low = glm::floor(at);
    const Vec2 t = at - Vec2{low};
    return blend(blend(pixel(low.x, low.y), pixel(low.x + 1, low.y), t.x),
                 blend(pixel(low.x, low.y + 1), pixel(low.x + 1, low.y + 1), t.x), t.y);
}

std::vector<Color> Texture::pixels() const {
    holdPixels();
    if (!floats_.empty()) return floats_;
    std::vector<Color> all(bytes_.size());
    std::transform(bytes_.begin(), bytes_.end(), all.begin(), toColor);
    return all;
}

void Texture::store(std::size_t index, Color color) {
    if (floats_.empty())
        bytes_[index] = toRgba8(color);
    else
        floats_[index] = color;
    file_.clear();
    touch();
}

void Texture::setPixel(int x, int y, Color color) {
    holdPixels();
    if (x >= 0 && y >= 0 && x < size_.x && y < size_.y)
        store(static_cast<std::size_t>(y) * size_.x + x, color);
}

void Texture::setPixels(std::span<const Color> pixels) {
    holdPixels();
    if (countOf(pixels) != size_.x * size_.y)
        throw std::invalid_argument("the number of colours is not that of the texture's pixels");
    for (std::size_t index = 0; index < pixels.size(); ++index) store(index, pixels[index]);
}

Bitmap Texture::toBitmap() const {
    if (bytes_.empty() && isFromFile()) return Bitmap::load(file_);
    Bitmap bitmap(size_);
    // At most one of these two copies has anything to do. With neither vector filled, the new
    // bitmap stays as it was made.
    std::copy(bytes_.begin(), bytes_.end(), bitmap.pixels.begin());
    std::transform(floats_.begin(), floats_.end(), bitmap.pixels.begin(), toRgba8);
    return bitmap;
}

} // namespace engine
