/*
 * Turns changes of state into callbacks. `refresh` compares what should hold with flags for what
 * was last reported, so repeated calls make only the callbacks that are due, and `finish` ends the
 * life for good. Each flag changes before its callback runs, so a callback that leads back here
 * does not repeat itself.
 */
#include "engine/scene/component.h"

#include "engine/core/error.h"
#include "engine/scene/object.h"
#include "engine/scene/routine_run.h"
#include "engine/scene/scheduler.h"

namespace engine {

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    refresh();
}

void Component::refresh() {
    if (!object_->isShown()) stopAllRoutines();
    if (!built_) return;
    if (object_->isShown() && !std::exchange(created_, true)) guarded([this] { onCreate(); });

    // Worked out after `onCreate`, which may itself have disabled the component or hidden the
    // object.
    const bool active = enabled_ && object_->isShown() && !finished_;
    if (std::exchange(active_, active) == active) return;
    if (active && !started_) scheduler().startSoon(*this);
    guarded([&] { active ? onEnable() : onDisable(); });
}

void Component::finish() {
    if (std::exchange(finished_, true)) return;
    if (std::exchange(active_, false)) guarded([this] { onDisable(); });
    // A component whose object was never shown gets no `onDestroy`, as it had no `onCreate`.
    if (created_) guarded([this] { onDestroy(); });
    stopAllRoutines();
}

void Component::destroy() {
    scheduler().destroyLater(this);
}

void Component::destroyNow() {
    scheduler().destroyNow(*this);
}

RoutineHandle Component::start(Routine routine) {
    if (!object_->isShown() || finished_) {
        logInfo("no routine starts on the hidden object \"{}\"", object_->name);
        return nullptr;
    }
    const RoutineHandle run = scheduler().adopt(std::move(routine));
    // Drops handles that read null, so the list does not grow with every start.
    std::erase(routines_, RoutineHandle{});
    // Listed before its first step, so that a step which hides the object stops this routine too.
    routines_.push_back(run);
    run->resume();
    return run;
}

void Component::stop(RoutineHandle routine) {
    if (routine) routine->stop();
}

void Component::stopAllRoutines() {
    for (RoutineHandle routine : routines_) stop(routine);
    routines_.clear();
}

void Component::startTimer(float delay, std::function<void()> action, float period) {
    scheduler().startTimer(this, delay, std::move(action), period);
}

void Component::cancelTimers() {
    scheduler().cancelTimers(this);
}

} // namespace engine
