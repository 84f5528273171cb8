/*
 * Keeps one offset, counted right and down from the content's top left, and turns it into
 * positions for the content and the thumb. Drags, the wheel and reveal each work out a new offset
 * and hand it to scrollTo, which clamps it. Running scrollTo again on late update corrects the
 * offset after a size changes.
 */
#include "engine/ui/scroll_view.h"

#include "engine/input/pointer.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {
constexpr float kPixelsPerNotch = 64;
}

Vec2 ScrollView::range() const {
    return glm::max(content->size() - object()->size(), Vec2{});
}

void ScrollView::scrollTo(Vec2 offset) {
    offset_ = glm::clamp(offset, Vec2{}, range());
    Anchors anchors = content->anchors();
    // Content that stretches across the view keeps doing so.
    if (anchors.min.x == anchors.max.x) anchors.min.x = anchors.max.x = 0;
    if (anchors.min.y == anchors.max.y) anchors.min.y = anchors.max.y = 1;
    anchors.pivot = anchor::kTopLeft;
    content->setAnchors(anchors);
    // Scrolling right moves the content left, and scrolling down moves it up, as y runs upwards
    // here.
    content->setAnchoredPosition({-offset_.x, offset_.y});

    if (!thumb) return;
    thumb->setActive(range().y > 0);
    if (range().y <= 0) return;
    const float height = content->size().y;
    // With a view of 100, content of 400 and an offset of 100, the range is 300 and the thumb
    // spans 0.5 to 0.75.
    thumb->setAnchors({{0, (range().y - offset_.y) / height}, {1, 1 - offset_.y / height}});
}

void ScrollView::reveal(Ref<Object> element) {
    const Vec2 low = object()->toLocal(element->toWorld({element->rect().min(), 0}));
    const Vec2 high = object()->toLocal(element->toWorld({element->rect().max(), 0}));
    const Rect view = object()->rect();
    // Zero on an axis where the element already lies inside, so that axis does not scroll.
    const Vec2 outside = glm::max(high - view.max(), Vec2{}) + glm::min(low - view.min(), Vec2{});
    scrollTo(offset_ + Vec2{outside.x, -outside.y});
}

void ScrollView::onDrag(const PointerEvent& event) {
    // Both ends of the movement are converted and then subtracted, which gives the drag in the
    // view's own units.
    const Vec2 moved =
        screenToLocal(object(), event.position) - screenToLocal(object(), event.position - event.delta);
    scrollTo(offset_ + Vec2{-moved.x, moved.y});
}

void ScrollView::onScroll(const PointerEvent& event) {
    const float distance = -event.scroll.y * kPixelsPerNotch;
    // The wheel moves sideways only when there is nothing to scroll vertically.
    scrollTo(offset_ + (range().y > 0 ? Vec2{0, distance} : Vec2{distance, 0}));
}

} // namespace engine
