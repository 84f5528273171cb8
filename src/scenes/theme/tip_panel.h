#pragma once

/// The panels of tooltips, and the geometry that keeps them beside their subject and on the screen.

#include "tiles/tip_rows.h"

namespace vell::theme {

/// A text over rows of a picture and a text. Each time it is shown it takes the size of what it holds, and
/// is not drawn at all when that is nothing. It never catches the pointer.
class TipPanel : public Component {
public:
    static constexpr float kWidth = 280;

    /// A hidden panel whose position is the middle of its top edge, and whose first child is its text.
    static Ref<TipPanel> create(Ref<Object> parent, std::string name);

    /// Appends hidden rows.
    TipRows addRows(int count, float iconSize);

    void onEnable() override;

private:
    float fitRow(const TipRow& row, float top) const;

    Ref<Text> text_;
    std::vector<TipRow> rows_;
};

// These work on objects under a canvas, in its design pixels.

Rect boundsOnCanvas(Ref<Object> object);
void moveOnCanvas(Ref<Object> object, Vec2 distance);
/// The shortest move that brings `area` onto `canvas`. What is too large keeps its top left in view.
Vec2 moveOnto(Ref<Object> canvas, Rect area);
/// Moves `panel` right up to one side of `subject`, their top edges level.
void standBeside(Ref<Object> panel, Ref<Object> subject, bool toTheRight);

} // namespace vell::theme
