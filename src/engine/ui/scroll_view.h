#pragma once

#include "engine/scene/object.h"

namespace engine {

/// Lets the wheel or a drag move `content`, a child that may be larger than this object, and keeps it in
/// view. Content starts at the top left. Put a `Clip` beside it to hide what lies outside.
class ScrollView : public Component {
public:
    Ref<Object> content;
    /// Optional: spans the visible share of its parent's height, and hides when everything fits.
    Ref<Object> thumb;

    /// How far the content is scrolled, rightwards and downwards.
    Vec2 offset() const { return offset_; }
    void scrollTo(Vec2 offset);
    /// Scrolls just far enough to show an element of the content.
    void reveal(Ref<Object> element);

    void onLateUpdate() override { scrollTo(offset_); }
    void onDrag(const PointerEvent& event) override;
    void onScroll(const PointerEvent& event) override;

private:
    Vec2 range() const;

    Vec2 offset_{};
};

} // namespace engine
