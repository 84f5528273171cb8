/*
 * Chooses when a snippet runs and feeds its work a progress from 0 to 1. Enabling, starting and
 * the ping message lead to `Run`, straight away in edit mode or by timer in play. `Run` has
 * `Prepare` gather what is needed, then calls `Execute` once with 1, or frame by frame from a
 * routine when there is a duration. `Configure` has to come before the first ping, which may
 * already run the snippet.
 */
#include "grid/snippets/snippet_base.h"

#include "engine/animation/easing.h"
#include "engine/core/game_time.h"
#include "grid/application.h"
#include "grid/cellmosaic.h"

#include <cmath>

namespace Mosa {
namespace {

constexpr std::string_view kPing = "RunIfImmediate";
constexpr float kSecondsPerOrder = 0.001f;

} // namespace

void MosaSnippetBase::onEnable() {
    mosa = Cellmosaic::instance();
    Configure();
    PingSnippets();
}

void MosaSnippetBase::onStart() {
    if (!Application::isPlaying || execute != ExecutionEvent::OnStart) return;
    if (!supportsTweening) duration = 0;
    scheduleRun(delay);
}

void MosaSnippetBase::PingSnippets() {
    object()->send(kPing);
}

void MosaSnippetBase::onMessage(std::string_view name) {
    if (name == kPing) RunIfImmediate();
}

void MosaSnippetBase::RunIfImmediate() {
    const bool isDue = execute == ExecutionEvent::Immediate ||
                       (execute == ExecutionEvent::OnlyInEditMode && !Application::isPlaying);
    // In play even a zero wait goes through the timer, so that `order` can put snippets woken by
    // one ping in sequence.
    if (enabled() && isDue) Application::isPlaying ? scheduleRun(0) : Run();
}

void MosaSnippetBase::scheduleRun(float seconds) {
    startTimer(seconds + static_cast<float>(order) * kSecondsPerOrder, [this] { Run(); });
}

void MosaSnippetBase::Run() {
    // A second `Prepare` would overwrite the values that the running routine still works from.
    if (isExecuting()) return;
    if (!mosa) mosa = Cellmosaic::instance();
    if (!mosa || mosa->cells.empty() || !Prepare()) return;
    if (duration > 0)
        timedRun_ = start(ExecuteWithDuration());
    else
        Execute(1);
}

engine::Routine MosaSnippetBase::ExecuteWithDuration() {
    const double startTime = engine::gameTime().now;
    while (mosa) {
        const auto elapsed = static_cast<float>(engine::gameTime().now - startTime);
        // Once the duration is reached this is exactly 1: with 0.5 s, frames at 0.48 and 0.52 give
        // 0.96 and 1.
        const float t = elapsed < duration ? elapsed / duration : 1;
        Execute(t);
        if (t >= 1) break;
        co_await engine::nextFrame();
    }
}

float MosaSnippetBase::Tween(float t) const {
    using enum ExecutionEaseType;
    using engine::kPi;
    t = engine::clamp01(t);
    switch (easeType) {
    case EaseOut: return std::sin(t * kPi / 2);
    case EaseIn: return 1 - std::cos(t * kPi / 2);
    case EaseInOut: return (1 - std::cos(t * kPi)) / 2;
    case QuadraticEaseIn: return engine::ease::in(t);
    case QuadraticEaseOut: return engine::ease::out(t);
    // Both halves give 0.5 at t = 0.5, so the curve has no jump.
    case QuadraticEaseInOut: return t < 0.5f ? 2 * t * t : -2 * t * t + 4 * t - 1;
    case SmoothStep: return engine::ease::inOut(t);
    case SmootherStep: return t * t * t * (t * (6 * t - 15) + 10);
    case Linear: break;
    }
    return t;
}

int MosaSnippetBase::cellUnderObject() const {
    return mosa->CellGetIndex(object()->position(), true);
}

} // namespace Mosa
