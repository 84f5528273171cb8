#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/gpu_source.h"

#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace engine {

/// The float formats keep values outside [0, 1]. Of `RedHalf` the device keeps only the red channel.
enum class PixelFormat { Rgba8, RgbaHalf, RgbaFloat, RedHalf };
enum class TextureFilter { Nearest, Bilinear };
enum class TextureWrap { Clamp, Repeat };

/// A picture with straight alpha, row 0 at the bottom. It needs no graphics device.
///
/// One from a file is decoded when its pixels are first needed, which throws `FatalError` for a broken file,
/// and holds them in memory only once they have been read or written here.
class Texture : public GpuSource {
public:
    /// All clear. A size below 1 x 1 throws `std::invalid_argument`.
    explicit Texture(Vec2i size, PixelFormat format = PixelFormat::Rgba8);
    explicit Texture(Bitmap bitmap);
    explicit Texture(std::filesystem::path file);

    static std::shared_ptr<Texture> fromFile(std::filesystem::path file);
    static std::shared_ptr<Texture> fromPixels(Vec2i size, std::span<const Color> pixels,
                                               PixelFormat format = PixelFormat::Rgba8);

    /// For `sample` and for materials. Sprites are always bilinear and clamped.
    TextureFilter filter = TextureFilter::Bilinear;
    TextureWrap wrap = TextureWrap::Clamp;

    Vec2i size() const;
    int width() const { return size().x; }
    int height() const { return size().y; }
    PixelFormat format() const { return format_; }
    /// Whether the picture is still exactly that of its file.
    bool isFromFile() const { return !file_.empty(); }

    /// A place outside the picture follows `wrap`.
    Color pixel(int x, int y) const;
    /// (0, 0) is the bottom left corner and (1, 1) the top right one.
    Color sample(Vec2 uv) const;
    Color sampleNearest(Vec2 uv) const;
    Color sampleBilinear(Vec2 uv) const;
    /// Row by row from the bottom.
    std::vector<Color> pixels() const;

    /// A place outside the picture is ignored.
    void setPixel(int x, int y, Color color);
    /// Throws `std::invalid_argument` unless there is one colour for each pixel.
    void setPixels(std::span<const Color> pixels);

    /// A copy in bytes, which leaves no pixels in memory that were not there before.
    Bitmap toBitmap() const;

private:
    void holdPixels() const;
    void store(std::size_t index, Color color);

    std::filesystem::path file_;
    PixelFormat format_ = PixelFormat::Rgba8;
    mutable Vec2i size_{};
    /// At most one of these is filled, by format.
    mutable std::vector<Rgba8> bytes_;
    mutable std::vector<Color> floats_;
};

} // namespace engine
