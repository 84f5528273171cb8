/*
 * Builds tooltip panels that measure their own contents, and works out where panels go on a
 * canvas. A panel is laid out in `onEnable`, so its text must be filled in and its rows switched
 * on before it is shown; later changes take effect when it is next shown. The free functions
 * convert positions to the canvas's local space, where they can be compared and added.
 */
#include "scenes/theme/tip_panel.h"

#include "scenes/theme/widgets.h"

namespace vell::theme {
namespace {

constexpr float kPadding = 14;
constexpr float kInnerWidth = TipPanel::kWidth - 2 * kPadding;
/// Between rows, and between a row's picture and its text.
constexpr float kGap = 10;
constexpr float kGapToSubject = 6;
constexpr float kScreenMargin = 6;

Ref<Text> tipText(Ref<Object> parent, Type type) {
    const Ref<Text> text = label(parent, type, {}, {}, anchor::kTopLeft);
    text->color = kIvory;
    return text;
}

Ref<Object> canvasOf(Ref<Object> object) {
    return object->getInParent<Canvas>()->object();
}

} // namespace

Ref<TipPanel> TipPanel::create(Ref<Object> parent, std::string name) {
    const Ref<Object> frame = box(parent, std::move(name), {anchor::kTop, {}, {kWidth, 0}});
    // Has to come before the component is added, because `onEnable` reads `text_`, which is not
    // set until the end.
    frame->setActive(false);
    frame->add<Image>(resources().sprite("UI/tip_frame"));
    const Ref<TipPanel> panel = frame->add<TipPanel>();
    panel->text_ = tipText(frame, Type::Body);
    return panel;
}

TipRows TipPanel::addRows(int count, float iconSize) {
    TipRows added;
    for (int i = 0; i < count; ++i) {
        const Ref<Object> line = box(object(), "TipRow", {});
        line->setActive(false);
        const Ref<Image> icon = picture(line, "", {anchor::kTopLeft, {}, Vec2{iconSize}});
        added.rows.push_back({line, icon, tipText(line, Type::Note)});
        rows_.push_back(added.rows.back());
    }
    return added;
}

void TipPanel::onEnable() {
    // Texts that are built line by line end in a line break, which would leave an empty last line.
    std::string& text = text_->text;
    // If there is nothing but line breaks, the search returns `npos`, and adding 1 wraps it to 0,
    // so the whole string goes.
    text.erase(text.find_last_not_of('\n') + 1);

    const Vec2 textSize = text.empty() ? Vec2{} : glm::ceil(text_->preferredSize(kInnerWidth));
    // A short text narrows the panel: one 100 wide gives 101, or 129 with the padding. Any visible
    // row brings back the full 252.
    float width = std::min(textSize.x + 1, kInnerWidth);
    text_->object()->place(anchor::kTopLeft, {kPadding, -kPadding}, {kInnerWidth, textSize.y});

    float height = textSize.y;
    for (const TipRow& row : rows_) {
        if (!row.object->activeSelf()) continue;
        if (height > 0) height += kGap;
        // The row's top counts from the panel's edge: under a text 40 high, the first row starts
        // at 14 + 40 + 10 = 64.
        height += fitRow(row, kPadding + height);
        width = kInnerWidth;
    }
    object()->setSize(Vec2{width, height} + 2 * kPadding);
    sibling<Image>()->color.a = height > 0 ? 1 : 0;
}

// Places one row and returns its height, which is that of the icon or of the wrapped text,
// whichever is taller. An icon of 32 leaves the text 252 - 32 - 10 = 210.
float TipPanel::fitRow(const TipRow& row, float top) const {
    const float iconSize = row.icon->object()->size().x;
    const float textWidth = kInnerWidth - iconSize - kGap;
    const float textHeight = std::ceil(row.text->preferredSize(textWidth).y);
    const float height = std::max(iconSize, textHeight);
    row.text->object()->place(anchor::kRight, {}, {textWidth, textHeight});
    row.object->place(anchor::kTopLeft, {kPadding, -top}, {kInnerWidth, height});
    return height;
}

Rect boundsOnCanvas(Ref<Object> object) {
    const Ref<Object> canvas = canvasOf(object);
    const Rect own = object->rect();
    // Two opposite corners are enough as long as the object is not rotated against its canvas.
    return Rect::between(canvas->toLocal(object->toWorld({own.min(), 0})),
                         canvas->toLocal(object->toWorld({own.max(), 0})));
}

void moveOnCanvas(Ref<Object> object, Vec2 distance) {
    const Ref<Object> canvas = canvasOf(object);
    object->setPosition(canvas->toWorld(canvas->toLocal(object->position()) + Vec3{distance, 0}));
}

// `least` brings the low edges inside and `most` the high ones. On a canvas from -500 to 500, an
// area from 450 to 550 moves by 500 - 6 - 550 = -56. If both cannot be met, the outer `max`
// favours the left edge and the outer `min` the top.
Vec2 moveOnto(Ref<Object> canvas, Rect area) {
    const Vec2 least = canvas->rect().min() + kScreenMargin - area.min();
    const Vec2 most = canvas->rect().max() - kScreenMargin - area.max();
    return {std::max(least.x, std::min(most.x, 0.0f)), std::min(most.y, std::max(least.y, 0.0f))};
}

void standBeside(Ref<Object> panel, Ref<Object> subject, bool toTheRight) {
    const Rect from = boundsOnCanvas(panel);
    const Rect beside = boundsOnCanvas(subject);
    const float left = toTheRight ? beside.max().x + kGapToSubject : beside.x - kGapToSubject - from.width;
    moveOnCanvas(panel, {left - from.x, beside.max().y - from.max().y});
}

} // namespace vell::theme
