#pragma once

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace engine {

class Object;
struct PointerEvent;

/// The callbacks that the engine only makes on components that override them.
enum class Hook {
    FixedUpdate,
    Update,
    Animate,
    LateUpdate,
    PointerDown,
    PointerClick,
    Drag,
    Drop,
    Scroll,
};

/// What a component under a canvas means to the pointer.
enum class PointerRole {
    None,
    Catches,     ///< It stops on the object's rectangle.
    Clips,       ///< It reaches the object and its children only within that rectangle.
    LetsThrough, ///< It reaches neither.
};

/// A piece of behaviour on an `Object`, which owns it. Made with `Object::add`.
///
/// Its life: `onCreate` and `onEnable` when its object is first shown, `onRegister`, `onStart` before its
/// first frame, the per-frame callbacks while it is active, `onDisable`, `onDestroy`. While a scene or a
/// prefab is being built all of these wait, so the builder can fill in its fields first.
class Component : public Entity {
public:
    Ref<Object> object() const;

    /// Another component of the same object, or null.
    template <class T>
    Ref<T> sibling() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, on an object that is shown.
    bool isActive() const { return active_; }

    /// Removes this component at the end of the frame.
    void destroy();
    /// Handles read null at once; its memory lasts until the end of the frame.
    void destroyNow();

    /// Runs `routine` up to its first wait. Nothing runs on a hidden object. Disabling the component does
    /// not stop its routines; hiding its object does.
    RoutineHandle start(Routine routine);
    void stop(RoutineHandle routine);
    void stopAllRoutines();

    /// Calls `action` after `delay` game seconds, and then every `period` when that is above 0. Timers keep
    /// running while the object is hidden.
    void startTimer(float delay, std::function<void()> action, float period = 0);
    void cancelTimers();

    bool handles(Hook hook) const { return (hooks_ >> static_cast<int>(hook) & 1) != 0; }

    /// Components that start together start in rising `startOrder`, then in the order they were added.
    int startOrder = 0;

    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Where a manager makes itself known: it runs for a whole scene, hidden objects too, before any start.
    virtual void onRegister() {}
    virtual void onStart() {}
    virtual void onFixedUpdate() {}
    virtual void onUpdate() {}
    /// After routines and timers, before the late updates.
    virtual void onAnimate() {}
    virtual void onLateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    /// Enter and exit reach the object under the pointer and all its ancestors. The other pointer events
    /// reach the nearest of them that handles the event; a drag goes to the nearest that has `onDrag`.
    virtual void onPointerEnter(const PointerEvent&) {}
    virtual void onPointerExit(const PointerEvent&) {}
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    virtual void onPointerClick(const PointerEvent&) {}
    virtual void onDragBegin(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    /// Comes before the dragged object's `onDragEnd`.
    virtual void onDrop(const PointerEvent&) {}
    virtual void onDragEnd(const PointerEvent&) {}
    virtual void onScroll(const PointerEvent&) {}

    virtual PointerRole pointerRole() const { return PointerRole::None; }

    /// A `Trigger2D` of this object has begun to overlap one of `other`.
    virtual void onTriggerEnter(Ref<Object> /*other*/) {}

    /// See `Object::send`.
    virtual void onMessage(std::string_view /*name*/) {}

private:
    friend class Object;
    friend class Scheduler;

    template <class T>
    static constexpr std::uint32_t hooksOf();

    /// Makes whichever of `onCreate`, `onEnable` and `onDisable` has become due.
    void refresh();
    void finish();

    Object* object_ = nullptr;
    std::vector<RoutineHandle> routines_;
    std::uint32_t hooks_ = 0;
    bool enabled_ = true;
    bool built_ = false;
    bool created_ = false;
    bool active_ = false;
    bool started_ = false;
    bool finished_ = false;
};

// A callback is inherited when its address is still that of a member of `Component`.
#define ENGINE_HOOK(hook, ...)                                                                               \
    (requires {                                                                                              \
        requires std::same_as<decltype(&T::on##hook), void (Component::*)(__VA_ARGS__)>;                     \
    } ? 0u : 1u << static_cast<int>(Hook::hook))

template <class T>
constexpr std::uint32_t Component::hooksOf() {
    return ENGINE_HOOK(FixedUpdate, void) | ENGINE_HOOK(Update, void) | ENGINE_HOOK(Animate, void) |
           ENGINE_HOOK(LateUpdate, void) | ENGINE_HOOK(PointerDown, const PointerEvent&) |
           ENGINE_HOOK(PointerClick, const PointerEvent&) | ENGINE_HOOK(Drag, const PointerEvent&) |
           ENGINE_HOOK(Drop, const PointerEvent&) | ENGINE_HOOK(Scroll, const PointerEvent&);
}

#undef ENGINE_HOOK

/// A base for components that a system must be able to list: `class Camera : public Listed<Camera>`.
template <class T, class Base = Component>
class Listed : public Base {
public:
    Listed() { all_.push_back(this); }
    ~Listed() override { std::erase(all_, this); }

    /// The active ones, oldest first. The pointers are good until the end of the frame.
    static std::vector<T*> allActive() {
        std::vector<T*> active;
        for (Listed* entry : all_) {
            if (entry->isActive()) active.push_back(static_cast<T*>(entry));
        }
        return active;
    }

private:
    static inline std::vector<Listed*> all_;
};

} // namespace engine
