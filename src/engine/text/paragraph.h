#pragma once

#include "engine/text/font.h"
#include "engine/text/markup.h"

namespace engine {

/// Rich text shaped into glyphs, ready to be broken into lines of any width by the Unicode rules.
///
/// Lengths are in font sizes, so one paragraph serves every size. A family without a face gives no glyphs.
class Paragraph {
public:
    /// Every face stands on the same lines, so that a translation takes the room of its original.
    static constexpr float kLineHeight = 1.2f;
    static constexpr float kAscent = 0.94f;

    struct Glyph : ShapedGlyph {
        const Font* font = nullptr;
        bool thicken = false;
        bool slant = false;
    };

    struct Line {
        /// Its glyphs, without the spaces at its end.
        int first = 0;
        int end = 0;
        float width = 0;
        /// Of its largest character.
        float scale = 1;
        /// From the top of the first line.
        float top = 0;
    };

    struct Lines {
        std::vector<Line> lines;
        Vec2 size{};
        /// Whether a word was too long for a line and had to be cut.
        bool cutsWord = false;
    };

    Paragraph() = default;
    Paragraph(std::string_view markup, const FontFamily& family, bool bold);

    int characterCount() const { return countOf(text_.characters); }
    const std::vector<Glyph>& glyphs() const { return glyphs_; }
    const TextStyle& styleOf(const Glyph& glyph) const { return text_.styles[glyph.character]; }

    /// A `maxWidth` of 0 breaks only where the text says so.
    Lines breakLines(float maxWidth, float lineSpacing) const;

private:
    void shapeRun(int first, int end, const Font& font, const FontFamily& family);
    char32_t characterOf(int glyph) const { return text_.characters[glyphs_[glyph].character]; }
    bool mayBreakAfter(int glyph) const;
    int endOfLine(int first, float maxWidth, bool& cutsWord) const;
    Line measure(int first, int end) const;

    StyledText text_;
    std::vector<Glyph> glyphs_;
    /// For each character, libunibreak's verdict on the place after it.
    std::string breaks_;
};

} // namespace engine
