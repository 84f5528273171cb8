/*
 * Compares the pointer's state with that of the frame before and raises the matching component
 * callbacks. Each dispatch first updates the hover chain, then handles press or drag, then
 * release, then scroll, since the later steps look for their handlers from the hovered object
 * upwards. The targets chosen at a press are kept until the release, and event_ carries the shared
 * details to each callback.
 */
#include "engine/input/pointer.h"

#include "engine/core/error.h"
#include "engine/core/game_time.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

/// In design pixels.
constexpr float kDragThreshold = 8;
/// A finger held longer than this is reading, not tapping.
constexpr double kLongestTap = 0.6;

using Callback = void (Component::*)(const PointerEvent&);

// A null object raises nothing, so callers pass targets unchecked. The reference and the component
// count are read again at each turn, because a callback may destroy the object or change its
// components.
void raise(Ref<Object> object, Callback callback, const PointerEvent& event) {
    for (int i = 0; object && i < object->componentCount(); ++i) {
        Component& component = object->component(i);
        if (component.isActive()) guarded([&] { (component.*callback)(event); });
    }
}

// Walks from the object up through its parents, so a label without a handler passes the event to
// the button around it.
Ref<Object> nearestHandler(Ref<Object> object, Hook hook) {
    for (; object; object = object->parent()) {
        for (int i = 0; i < object->componentCount(); ++i) {
            const Component& component = object->component(i);
            if (component.isActive() && component.handles(hook)) return object;
        }
    }
    return nullptr;
}

Ref<Object> pickCollider(Vec2 screenPosition) {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return nullptr;
    const std::optional<RayHit> hit = raycast(camera->screenRay(screenPosition), kEndless, camera->layerMask);
    return hit ? hit->collider->object() : nullptr;
}

} // namespace

Ref<Object> Pointer::pick(Vec2 screenPosition) {
    const Ref<Object> element = Canvas::pick(screenPosition);
    return element ? element : pickCollider(screenPosition);
}

void Pointer::dispatch() {
    const Input& in = input();
    event_.position = in.pointer();
    event_.delta = in.pointerDelta();
    event_.scroll = in.scroll();

    // Without a pointer both picks are skipped and the target is null, which makes everything
    // hovered so far receive its exit.
    const Ref<Object> element = in.hasPointer() ? Canvas::pick(event_.position) : nullptr;
    overInterface_ = static_cast<bool>(element);
    hover(element || !in.hasPointer() ? element : pickCollider(event_.position));

    if (in.wasPressed(MouseButton::Left)) {
        // Movement in the frame of a press starts no drag, as the press position is already the
        // new one. In the frame of a release, the drag still gets its last movement before the
        // drop.
        press();
    } else if (event_.delta != Vec2{}) {
        drag();
    }
    if (in.wasReleased(MouseButton::Left)) release();
    if (event_.scroll != Vec2{}) raise(nearestHandler(hovered(), Hook::Scroll), &Component::onScroll, event_);
}

void Pointer::hover(Ref<Object> target) {
    // For a null target the chain itself is tested, not hovered(): should the front reference have
    // become null, its ancestors still need their exit.
    if (target ? target == hovered() : hoverChain_.empty()) return;
    std::vector<Ref<Object>> chain;
    for (Ref<Object> object = target; object; object = object->parent()) chain.push_back(object);

    // The new chain is in place before any callback runs, so hovered() already gives the new
    // object. Ancestors in both chains hear nothing: moving between two buttons of one panel
    // raises an exit and an enter on the buttons, but none on the panel.
    const std::vector<Ref<Object>> old = std::exchange(hoverChain_, chain);
    for (Ref<Object> object : old) {
        if (!contains(chain, object)) raise(object, &Component::onPointerExit, event_);
    }
    for (Ref<Object> object : chain) {
        if (!contains(old, object)) raise(object, &Component::onPointerEnter, event_);
    }
}

void Pointer::press() {
    event_.pressPosition = event_.position;
    pressTime_ = gameTime().realNow;
    // The three targets may differ. On a button in a scroll view, the button can take the press
    // and the click while the view takes the drag.
    pressed_ = nearestHandler(hovered(), Hook::PointerDown);
    clickTarget_ = nearestHandler(hovered(), Hook::PointerClick);
    dragTarget_ = nearestHandler(hovered(), Hook::Drag);
    raise(pressed_, &Component::onPointerDown, event_);
}

void Pointer::drag() {
    if (!dragTarget_) return;
    if (!event_.dragged) {
        // Measured from the press and not per frame, so a slow movement adds up too. At a scale
        // factor of 2 the drag starts at 16 screen pixels.
        if (glm::distance(event_.position, event_.pressPosition) < kDragThreshold * Canvas::scaleFactor())
            return;
        event_.dragged = dragTarget_;
        clickTarget_ = nullptr;
        // A button in a scroll view lets go once the view moves.
        if (pressed_ != dragTarget_) raise(std::exchange(pressed_, nullptr), &Component::onPointerUp, event_);
        raise(dragTarget_, &Component::onDragBegin, event_);
        // Now that the dragged object may let the pointer through, a drop in this very frame finds its
        // target.
        hover(pick(event_.position));
    }
    raise(dragTarget_, &Component::onDrag, event_);
}

bool Pointer::isLongPress() const {
    return input().pointerIsFinger() && gameTime().realNow - pressTime_ > kLongestTap;
}

void Pointer::release() {
    const Ref<Object> under = hovered();
    raise(std::exchange(pressed_, nullptr), &Component::onPointerUp, event_);

    // If the dragged object is no longer shown, the other branch runs, but clickTarget_ has been
    // null since the drag began and no click comes of it.
    if (event_.dragged && event_.dragged->isShown()) {
        raise(nearestHandler(under, Hook::Drop), &Component::onDrop, event_);
        raise(event_.dragged, &Component::onDragEnd, event_);
    } else if (!isLongPress() && clickTarget_ == nearestHandler(under, Hook::PointerClick)) {
        raise(clickTarget_, &Component::onPointerClick, event_);
    }
    // Cleared last, so that the drop and drag end callbacks can still read the dragged object.
    event_.dragged = dragTarget_ = clickTarget_ = nullptr;
}

} // namespace engine
