#pragma once

#include "engine/render/drawable.h"
#include "engine/text/paragraph.h"

#include <optional>
#include <string>

namespace engine {

struct TextOutline {
    /// In the units of the font size; 0 for none.
    float width = 0;
    Color color = colors::kBlack;
};

/// Multiplies the colour of each line, from its top to its bottom.
struct TextGradient {
    Color top;
    Color bottom;
};

/// Rich text set in its object's rectangle and rasterised at its real size on screen.
///
/// It knows <color=#rrggbb[aa]> (or a colour's name), <b>, <i>, <size=N%> and <br>. Tags may be left open;
/// anything else in angle brackets is shown as it stands. The text is laid out again only when it, its style
/// or its rectangle has changed.
class Text : public Drawable {
public:
    std::string text;
    FontFamily font;
    float fontSize = 18;
    /// A text that would overflow its rectangle shrinks as far as this; 0 keeps the size.
    float minFontSize = 0;
    bool bold = false;
    bool wrap = true;
    float lineSpacing = 1;
    /// Where the text lies in its rectangle: one of `anchor`.
    Vec2 alignment = anchor::kCenter;
    TextOutline outline;
    std::optional<TextGradient> gradient;
    /// Only so many characters are drawn, each where it stands in the whole text; negative for all.
    int maxVisibleCharacters = -1;

    /// Characters without the tags.
    int characterCount();
    /// The room the text needs at `fontSize` when wrapped at `maxWidth` (not at all when that is 0).
    Vec2 preferredSize(float maxWidth = 0);
    /// Whether the text, shrunk as far as it may be, still exceeds its rectangle.
    /// A rectangle of no width only anchors its text, which then neither wraps, shrinks nor overflows.
    bool overflows();

    void draw(Painter& painter) override;

private:
    class Pen;

    /// What the lines depend on, beside the paragraph.
    struct Frame {
        Vec2 room{};
        float fontSize = 0;
        float minFontSize = 0;
        float lineSpacing = 0;
        bool wrap = false;

        bool operator==(const Frame&) const = default;
    };

    void shape();
    void layOut();
    bool exceedsRoom() const;
    bool isScaleSteady(float pixelsPerUnit);
    void drawGlyphs(Pen& pen, bool outlines) const;

    Paragraph paragraph_;
    std::string shapedText_;
    FontFamily shapedFont_;
    bool shapedBold_ = false;

    std::optional<Frame> laidOutFor_;
    Paragraph::Lines lines_;
    float fittedSize_ = 0;
    std::optional<Frame> measuredFor_;
    Vec2 measured_{};

    float drawnScale_ = 0;
    std::optional<std::int64_t> drawnFrame_;
    std::int64_t steadyFrom_ = 0;
};

} // namespace engine
