#pragma once

/// Routines: coroutines that read like the steps they perform.
///
///     Routine Gate::openBriefly() {
///         co_await seconds(kOpenDelay);
///         Routine swing = swingOpen(); // name a routine first, then await the name
///         co_await swing;
///     }
///
/// `Component::start` runs one at once, up to its first wait. It ends when the component that started it
/// is destroyed or its object hidden. A routine that is a method of some other object or component also
/// ends when that is destroyed, and whoever awaits it goes on. Take arguments by value, and never make a
/// capturing lambda a routine: both would dangle after the first wait.

#include "engine/core/ref.h"

#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>

namespace engine {

class RoutineRun;

/// What a routine waits for. Every wait but the end of the frame lasts at least until the next frame.
struct Wait {
    enum class Kind { GameSeconds, RealSeconds, EndOfFrame };
    Kind kind;
    float duration;
};

/// Waits under the time scale.
constexpr Wait seconds(float duration) {
    return {Wait::Kind::GameSeconds, duration};
}

constexpr Wait realSeconds(float duration) {
    return {Wait::Kind::RealSeconds, duration};
}

constexpr Wait nextFrame() {
    return seconds(0);
}

/// Waits until after the late updates.
constexpr Wait endOfFrame() {
    return {Wait::Kind::EndOfFrame, 0};
}

class [[nodiscard]] Routine {
public:
    class promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame_) frame_.destroy();
    }

private:
    friend class RoutineRun;

    /// Suspends, and goes on with `next`.
    struct Switch {
        std::coroutine_handle<> next;

        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return next; }
        void await_resume() const noexcept {}
    };

    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

class Routine::promise_type {
public:
    promise_type() = default;
    /// g++ 12 deduces `Self` as a reference, and passes a lambda's own type while that is incomplete.
    template <class Self, class... Args>
        requires std::is_convertible_v<std::remove_reference_t<Self>*, const Entity*>
    explicit promise_type(Self& self, Args&&...) : self_(&self), isMethod_(true) {}

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    Switch final_suspend() noexcept;
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(Wait wait);
    /// Only a named routine can be awaited: g++ 12 frees the temporaries of a `co_await` twice.
    Switch await_transform(Routine& inner);

private:
    friend class RoutineRun;

    Ref<const Entity> self_;
    bool isMethod_ = false;
    RoutineRun* run_ = nullptr;
    Frame outer_;
};

/// A started routine; null once it has ended.
using RoutineHandle = Ref<RoutineRun>;

} // namespace engine
