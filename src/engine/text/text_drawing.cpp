#include "engine/text/text.h"

#include "engine/core/game_time.h"

namespace engine {
namespace {

constexpr int kSteps = GlyphRequest::kStepsPerPixel;
/// In pixels. Larger text is magnified, smaller text is not drawn.
constexpr float kLargestRaster = 256;
constexpr float kSmallestRaster = 2;
/// Above this size, in pixels, nobody sees that a glyph stands on a whole pixel.
constexpr float kLargestShiftedRaster = 28;
/// A text whose size is changing is scaled from one of this many sizes to each doubling.
constexpr float kRungsPerOctave = 2;
constexpr int kFramesToSettle = 3;
/// What a gradient spans above the baseline, in font sizes.
constexpr float kCapitalHeight = 0.75f;

int inSteps(float pixels) {
    return roundToInt(pixels * kSteps);
}

} // namespace

/// Paints glyphs: pixel for pixel while the text keeps its size on screen, and otherwise scaled from a short
/// ladder of sizes, so that an animation does not rasterise its text anew every frame.
class Text::Pen {
public:
    Pen(Painter& painter, bool steady)
        : painter_(painter), pixelsPerUnit_(painter.pixelsPerUnit()), origin_(painter.snapToPixel({})),
          steady_(steady) {}

    /// `shade` gives the colour at a height.
    template <class Shade>
    void paint(const Paragraph::Glyph& glyph, Vec2 at, float size, float outlineWidth, const Shade& shade) {
        const float wanted = size * pixelsPerUnit_;
        if (wanted < kSmallestRaster) return;
        const bool exact = steady_ && wanted <= kLargestRaster;
        const float raster = exact ? wanted : rungAbove(wanted);
        const float unitsPerTexel = size / raster;

        GlyphRequest request{glyph.id,      inSteps(raster), 0, inSteps(outlineWidth / unitsPerTexel),
                             glyph.thicken, glyph.slant};
        if (exact) {
            // The text moves by whole pixels as one piece, so that its letters do not jitter.
            const Vec2 pixels = at * pixelsPerUnit_;
            const float x = raster <= kLargestShiftedRaster ? std::round(pixels.x * kSteps) / kSteps
                                                            : std::round(pixels.x);
            request.shift = inSteps(x - std::floor(x));
            at = origin_ + Vec2{std::floor(x), std::round(pixels.y)} * unitsPerTexel;
        }
        const GlyphPicture& picture = glyph.font->picture(request);
        if (!picture.texture) return;

        const Rect area =
            Rect::between(at + picture.area.min() * unitsPerTexel, at + picture.area.max() * unitsPerTexel);
        Quad quad = Quad::of(area, shade(area.y));
        quad.topColor = shade(area.max().y);
        painter_.paint(picture.texture.get(), quad);
    }

private:
    static float rungAbove(float pixels) {
        return std::min(std::exp2(std::ceil(std::log2(pixels) * kRungsPerOctave) / kRungsPerOctave),
                        kLargestRaster);
    }

    Painter& painter_;
    float pixelsPerUnit_;
    Vec2 origin_;
    bool steady_;
};

void Text::draw(Painter& painter) {
    if (text.empty() || color.a <= 0) return;
    layOut();
    Pen pen(painter, isScaleSteady(painter.pixelsPerUnit()));
    if (outline.width > 0) drawGlyphs(pen, true);
    drawGlyphs(pen, false);
}

bool Text::isScaleSteady(float pixelsPerUnit) {
    const std::int64_t frame = gameTime().frame;
    const float scale = pixelsPerUnit * fontSize;
    if (drawnFrame_ == frame - 1 && std::abs(scale - drawnScale_) > scale * 1e-4f)
        steadyFrom_ = frame + kFramesToSettle;
    drawnFrame_ = frame;
    drawnScale_ = scale;
    return frame >= steadyFrom_;
}

void Text::drawGlyphs(Pen& pen, bool outlines) const {
    const Rect room = object()->rect();
    const float top = room.max().y - (room.height - lines_.size.y * fittedSize_) * (1 - alignment.y);
    for (const Paragraph::Line& line : lines_.lines) {
        const float lineSize = line.scale * fittedSize_;
        Vec2 at{room.x + (room.width - line.width * fittedSize_) * alignment.x,
                top - line.top * fittedSize_ - Paragraph::kAscent * lineSize};
        for (int i = line.first; i < line.end; ++i) {
            const Paragraph::Glyph& glyph = paragraph_.glyphs()[i];
            if (maxVisibleCharacters >= 0 && glyph.character >= maxVisibleCharacters) return;
            const TextStyle& style = paragraph_.styleOf(glyph);
            const Color ink = style.color ? style.color->withAlpha(style.color->a * color.a) : color;
            const auto shade = [&](float y) {
                // Cubed, because a fading outline also shows through the letter that it lies under.
                if (outlines) return outline.color.withAlpha(outline.color.a * ink.a * ink.a * ink.a);
                if (!gradient) return ink;
                return ink * blend(gradient->bottom, gradient->top, (y - at.y) / (kCapitalHeight * lineSize));
            };
            pen.paint(glyph, at + glyph.offset * fittedSize_, style.scale * fittedSize_,
                      outlines ? outline.width : 0, shade);
            at.x += glyph.advance * fittedSize_;
        }
    }
}

} // namespace engine
