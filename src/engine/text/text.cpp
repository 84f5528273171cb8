/*
 * Keeps a text's paragraph, measurements and lines up to date on demand. Each query first calls
 * `shape`, which rebuilds the paragraph when text or faces change, and then reuses its result
 * while the frame it was computed for is the same.
 */
#include "engine/text/text.h"

namespace engine {
namespace {

/// Of the full font size.
constexpr float kShrinkStep = 0.04f;
/// How much of a line's height is empty, in font sizes, and so may lie outside the rectangle.
constexpr float kLeading = Paragraph::kLineHeight - 1;
constexpr float kWidthTolerance = 0.01f;

} // namespace

int Text::characterCount() {
    shape();
    return paragraph_.characterCount();
}

Vec2 Text::preferredSize(float maxWidth) {
    shape();
    if (fontSize <= 0) return {};
    const Frame frame{{maxWidth, 0}, fontSize, 0, lineSpacing};
    if (measuredFor_ != frame)
        measured_ = paragraph_.breakLines(maxWidth / fontSize, lineSpacing).size * fontSize;
    measuredFor_ = frame;
    return measured_;
}

bool Text::overflows() {
    layOut();
    return exceedsRoom();
}

// Both frames are dropped with the old paragraph, because they do not record the text themselves.
void Text::shape() {
    if (text == shapedText_ && font == shapedFont_ && bold == shapedBold_) return;
    paragraph_ = Paragraph(text, font, bold);
    shapedText_ = text;
    shapedFont_ = font;
    shapedBold_ = bold;
    laidOutFor_.reset();
    measuredFor_.reset();
}

void Text::layOut() {
    shape();
    const Frame frame{object()->size(), fontSize, minFontSize, lineSpacing, wrap};
    if (laidOutFor_ == frame) return;
    // Set before the loop, because `exceedsRoom` reads the room from it.
    laidOutFor_ = frame;
    lines_ = {};

    const float smallest = minFontSize > 0 ? std::min(minFontSize, fontSize) : fontSize;
    for (fittedSize_ = fontSize; fittedSize_ > 0;) {
        lines_ = paragraph_.breakLines(wrap ? frame.room.x / fittedSize_ : 0, lineSpacing);
        if (fittedSize_ <= smallest || !(lines_.cutsWord || exceedsRoom())) break;
        // Steps are a share of the full size and stop at the smallest: 50 with a minimum of 45
        // tries 50, 48, 46 and 45.
        fittedSize_ = std::max(smallest, fittedSize_ - fontSize * kShrinkStep);
    }
}

bool Text::exceedsRoom() const {
    const Vec2 room = laidOutFor_->room;
    const Vec2 needed = (lines_.size - Vec2{kWidthTolerance, kLeading}) * fittedSize_;
    return room.x > 0 && (needed.x > room.x || needed.y > room.y);
}

} // namespace engine
