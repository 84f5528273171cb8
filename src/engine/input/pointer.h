#pragma once

#include "engine/input/input.h"
#include "engine/scene/object.h"

#include <vector>

namespace engine {

struct PointerEvent {
    /// Screen pixels from the bottom left.
    Vec2 position{};
    Vec2 delta{};
    Vec2 pressPosition{};
    Vec2 scroll{};
    /// The object being dragged, from `onDragBegin` to `onDragEnd`.
    Ref<Object> dragged;
};

/// Turns the pointer and its left button into the components' pointer events.
///
/// The pointer rests on the topmost interface element that catches it, or else on the nearest collider that
/// the main camera sees. A press that turns into a drag is no click, nor is a finger held in place to read a
/// tooltip.
class Pointer {
public:
    /// What the pointer rests on, or null.
    Ref<Object> hovered() const { return hoverChain_.empty() ? nullptr : hoverChain_.front(); }
    bool isOverInterface() const { return overInterface_; }
    Ref<Object> dragged() const { return event_.dragged; }
    /// Whether the last press is a finger's and has lasted too long to be a tap.
    bool isLongPress() const;

    /// What the pointer would rest on at `screenPosition`.
    static Ref<Object> pick(Vec2 screenPosition);

    /// For the engine: raises this frame's events.
    void dispatch();

private:
    void hover(Ref<Object> target);
    void press();
    void drag();
    void release();

    PointerEvent event_;
    /// The hovered object and its ancestors.
    std::vector<Ref<Object>> hoverChain_;
    Ref<Object> pressed_;
    Ref<Object> clickTarget_;
    Ref<Object> dragTarget_;
    double pressTime_ = 0;
    bool overInterface_ = false;
};

Pointer& pointer();

} // namespace engine
