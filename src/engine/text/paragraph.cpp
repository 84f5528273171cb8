/*
 * Shapes rich text into one flat list of glyphs and breaks that list into lines. The constructor
 * parses the markup, asks libunibreak where lines may end, picks a face for each character and
 * shapes each stretch of one face. `breakLines` then works on the stored glyphs alone, so it can
 * run again for another width without shaping anew. Glyphs point back to their characters by
 * index, which is how styles and break verdicts are found.
 */
#include "engine/text/paragraph.h"

#include <linebreak.h>

namespace engine {
namespace {

/// Lets a text fit the very width that it asked for, whatever the rounding.
constexpr float kWidthTolerance = 1e-3f;

bool isBlank(char32_t character) {
    return character == ' ' || character == '\n' || character == U'\u3000';
}

// Bold wins over italic when both are set. A line break fits any face, so it starts no run for
// want of a glyph. The result is not null as long as the family has a regular or a fallback face.
const Font* faceFor(char32_t character, const TextStyle& style, const FontFamily& family) {
    const Font* styled = style.bold ? family.bold : style.italic ? family.italic : nullptr;
    for (const Font* font : {styled, family.regular, family.fallback}) {
        if (font && (character == '\n' || font->has(character))) return font;
    }
    return family.regular ? family.regular : family.fallback;
}

std::string findBreaks(const std::u32string& characters) {
    [[maybe_unused]] static const bool kReady = (init_linebreak(), true);
    std::vector<utf32_t> codes(characters.begin(), characters.end());
    // The library takes U+FFFF for the end of the text, and aborts when more follows.
    std::replace(codes.begin(), codes.end(), U'\uffff', U'\ufffd');
    const bool chinese =
        std::any_of(codes.begin(), codes.end(), [](utf32_t c) { return c >= 0x4e00 && c <= 0x9fff; });
    std::string breaks(codes.size(), LINEBREAK_NOBREAK);
    // The language tells which quotation marks open and which close.
    if (!codes.empty())
        set_linebreaks_utf32(codes.data(), codes.size(), chinese ? "zh" : "en", breaks.data());
    return breaks;
}

} // namespace

// `breaks_` is computed from `text_`, so `text_` must stay declared before it.
Paragraph::Paragraph(std::string_view markup, const FontFamily& family, bool bold)
    : text_(parseMarkup(markup)), breaks_(findBreaks(text_.characters)) {
    if (!family.regular && !family.fallback) return;
    std::vector<const Font*> faces;
    for (int i = 0; i < characterCount(); ++i) {
        // Must come before `faceFor`, which reads the style to choose the face.
        text_.styles[i].bold |= bold;
        faces.push_back(faceFor(text_.characters[i], text_.styles[i], family));
    }
    for (int first = 0, end = 0; first < characterCount(); first = end) {
        while (end < characterCount() && faces[end] == faces[first]) ++end;
        shapeRun(first, end, *faces[first], family);
    }
}

void Paragraph::shapeRun(int first, int end, const Font& font, const FontFamily& family) {
    for (const ShapedGlyph& shaped :
         font.shape(std::u32string_view(text_.characters).substr(first, end - first))) {
        Glyph glyph{shaped, &font};
        // The shaper counts from the start of the run; `styleOf` needs the index in the whole
        // text.
        glyph.character += first;
        const TextStyle& style = styleOf(glyph);
        glyph.advance *= style.scale;
        glyph.offset *= style.scale;
        glyph.thicken = style.bold && &font != family.bold;
        glyph.slant = style.italic && &font != family.italic;
        glyphs_.push_back(glyph);
    }
}

// A glyph may stand for several characters, so the verdict is read just before the next glyph's
// character. Glyphs that share a character stay together.
bool Paragraph::mayBreakAfter(int glyph) const {
    if (glyph + 1 == countOf(glyphs_)) return true;
    const int next = glyphs_[glyph + 1].character;
    return next > glyphs_[glyph].character && breaks_[next - 1] <= LINEBREAK_ALLOWBREAK;
}

int Paragraph::endOfLine(int first, float maxWidth, bool& cutsWord) const {
    float width = 0;
    int lastBreak = first;
    for (int i = first; i < countOf(glyphs_); ++i) {
        if (characterOf(i) == '\n') return i + 1;
        width += glyphs_[i].advance;
        // Blanks may hang over the edge, and the first glyph is taken however wide it is, so each
        // line advances. With advances of 1 and a width of 2, "ab cd" passes the space, exceeds
        // the width at 'c' and breaks before it.
        if (maxWidth > 0 && width > maxWidth + kWidthTolerance && i > first && !isBlank(characterOf(i))) {
            cutsWord |= lastBreak == first;
            return lastBreak == first ? i : lastBreak;
        }
        if (mayBreakAfter(i)) lastBreak = i + 1;
    }
    return countOf(glyphs_);
}

Paragraph::Line Paragraph::measure(int first, int end) const {
    // Starting from the first glyph's scale gives a line of nothing but blanks its height.
    Line line{first, end, 0, styleOf(glyphs_[first]).scale};
    while (line.end > first && isBlank(characterOf(line.end - 1))) --line.end;
    for (int i = first; i < line.end; ++i) {
        line.width += glyphs_[i].advance;
        line.scale = std::max(line.scale, styleOf(glyphs_[i]).scale);
    }
    return line;
}

Paragraph::Lines Paragraph::breakLines(float maxWidth, float lineSpacing) const {
    Lines set;
    float top = 0;
    for (int first = 0, end = 0; first < countOf(glyphs_); first = end) {
        end = endOfLine(first, maxWidth, set.cutsWord);
        Line& line = set.lines.emplace_back(measure(first, end));
        line.top = top;
        // Spacing counts between lines, not after the last: two lines of scale 1 at spacing 1.5
        // take 1.8 + 1.2 = 3.
        set.size = {std::max(set.size.x, line.width), top + line.scale * kLineHeight};
        top += line.scale * kLineHeight * lineSpacing;
    }
    return set;
}

} // namespace engine
