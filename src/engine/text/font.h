#pragma once

#include "engine/core/math.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Texture;

/// One glyph of a shaped run. Lengths are in font sizes.
struct ShapedGlyph {
    std::uint32_t id = 0;
    /// Where in the run the character stands that it shows.
    int character = 0;
    float advance = 0;
    Vec2 offset{};
};

/// Which picture of a glyph is wanted. Lengths are in quarters of a pixel, so that there are not too many.
struct GlyphRequest {
    static constexpr int kStepsPerPixel = 4;

    std::uint32_t id = 0;
    int size = 0;
    /// How far right of a whole pixel the glyph's origin lies.
    int shift = 0;
    /// How far the shape is grown all round.
    int outline = 0;
    /// These two stand in for a bold or an italic face.
    bool thicken = false;
    bool slant = false;

    bool operator==(const GlyphRequest&) const = default;
};

/// A glyph in white, with its coverage as alpha.
struct GlyphPicture {
    /// Null for a glyph without ink.
    std::shared_ptr<Texture> texture;
    /// In pixels from the glyph's origin.
    Rect area;
};

/// One typeface. Throws `FatalError` when its file cannot be read.
class Font {
public:
    explicit Font(const std::filesystem::path& file);
    ~Font();

    bool has(char32_t character) const;
    /// Sets one run from left to right, with kerning.
    std::vector<ShapedGlyph> shape(std::u32string_view run) const;
    /// Rasterised once and kept in a cache of bounded size; the reference is good until the next call.
    const GlyphPicture& picture(const GlyphRequest& request) const;

private:
    struct Face;

    std::unique_ptr<Face> face_;
};

/// The faces that a text is set in. A character that its face lacks is taken from `fallback`.
struct FontFamily {
    const Font* regular = nullptr;
    const Font* bold = nullptr;
    const Font* italic = nullptr;
    const Font* fallback = nullptr;

    /// Whether the character can be shown, in any style.
    bool has(char32_t character) const {
        return (regular && regular->has(character)) || (fallback && fallback->has(character));
    }
    bool operator==(const FontFamily&) const = default;
};

} // namespace engine
