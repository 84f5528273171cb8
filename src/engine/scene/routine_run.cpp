/*
 * Drives a chain of routines that await one another as a single run. `innermost_` is the frame to
 * resume: awaiting a routine moves it inward, and finishing one moves it back out. Awaiting a
 * `Wait` records when the run is due and hands control back to whoever called `resume`.
 */
#include "engine/scene/routine_run.h"

#include "engine/core/error.h"
#include "engine/core/game_time.h"

namespace engine {
namespace {

/// Keeps a wait of a whole number of frames from lasting one more through rounding.
constexpr double kTimeTolerance = 1e-6;

double timeOf(Wait::Kind kind) {
    return kind == Wait::Kind::RealSeconds ? gameTime().realNow : gameTime().now;
}

} // namespace

RoutineRun::RoutineRun(Routine routine) : routine_(std::move(routine)), innermost_(routine_.frame_) {
    innermost_.promise().run_ = this;
}

bool RoutineRun::isDue(bool atEndOfFrame) const {
    if (!exists() || atEndOfFrame != (waitKind_ == Wait::Kind::EndOfFrame)) return false;
    // A wait of 0 seconds begun in frame 7 is due in frame 8 at the earliest.
    return atEndOfFrame || (gameTime().frame > waitFrame_ && timeOf(waitKind_) + kTimeTolerance >= wakeTime_);
}

void RoutineRun::resume() {
    dropOrphanedFrames();
    if (innermost_) innermost_.resume();
    if (!innermost_) stop();
    if (failure_) guarded([this] { std::rethrow_exception(failure_); });
}

void RoutineRun::dropOrphanedFrames() {
    // Walks outward to the end, so the outermost orphan decides. If A awaits B and B awaits C,
    // losing B's object resumes A, even though C's own object is alive.
    for (Routine::Frame frame = innermost_; frame; frame = frame.promise().outer_) {
        const Routine::promise_type& promise = frame.promise();
        if (promise.isMethod_ && !promise.self_) innermost_ = promise.outer_;
    }
}

Routine::Switch Routine::promise_type::final_suspend() noexcept {
    // A failure ends the whole chain: the outer routines are not resumed, and `resume` rethrows
    // the exception under `guarded`.
    run_->innermost_ = run_->failure_ ? nullptr : outer_;
    if (!run_->innermost_) return {std::noop_coroutine()};
    return {outer_};
}

void Routine::promise_type::unhandled_exception() {
    run_->failure_ = std::current_exception();
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    run_->waitKind_ = wait.kind;
    run_->wakeTime_ = timeOf(wait.kind) + wait.duration;
    run_->waitFrame_ = gameTime().frame;
    return {};
}

Routine::Switch Routine::promise_type::await_transform(Routine& inner) {
    promise_type& promise = inner.frame_.promise();
    // `run_` is set when a routine is started or first awaited, so a set one means it is already
    // in use.
    if (promise.run_) throw std::logic_error("a routine was awaited twice");
    promise.run_ = run_;
    promise.outer_ = Frame::from_promise(*this);
    run_->innermost_ = inner.frame_;
    return {inner.frame_};
}

} // namespace engine
