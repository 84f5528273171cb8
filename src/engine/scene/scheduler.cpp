/*
 * Takes components through their creation, enable, registration and start steps, then runs the
 * frame's phases, routines and timers. A new component joins its phase lists at once, but wakes
 * only when the outermost build ends, or immediately if none is open. Callbacks may add or destroy
 * things while a list is being walked, so the loops go by index and removed entries stay in place
 * until a later sweep. `endFrame` does the final freeing.
 */
#include "engine/scene/scheduler.h"

#include "engine/core/error.h"
#include "engine/core/game_time.h"
#include "engine/scene/object.h"
#include "engine/scene/routine_run.h"

namespace engine {

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::build(const std::function<void()>& builder) {
    {
        // The destructor lowers the depth even if the builder throws. The block closes before
        // `awaken`, so components added by the waking ones are not held back by this build.
        struct Depth {
            int& depth;
            ~Depth() { --depth; }
        } const nesting{++buildDepth_};
        builder();
    }
    if (buildDepth_ == 0) awaken(std::exchange(unbuilt_, {}));
}

void Scheduler::enlist(Component& component) {
    for (int phase = 0; phase < kPhaseCount; ++phase) {
        if (component.handles(static_cast<Hook>(phase))) phases_[phase].push_back(&component);
    }
    if (buildDepth_ > 0) {
        unbuilt_.emplace_back(&component);
    } else {
        awaken({&component});
    }
}

// Three passes, so that every component has had its creation step before the first is enabled, and
// its enable step before the first registers. The handles are tested again in each pass because a
// callback may destroy a later component. Those on hidden objects skip `onCreate` here but take
// the other passes.
void Scheduler::awaken(const std::vector<Ref<Component>>& components) {
    for (Ref<Component> component : components) {
        if (!component || !component->object_->isShown()) continue;
        component->created_ = true;
        guarded([&] { component->onCreate(); });
    }
    for (Ref<Component> component : components) {
        if (!component) continue;
        component->built_ = true;
        component->refresh();
    }
    for (Ref<Component> component : components) {
        if (component) guarded([&] { component->onRegister(); });
    }
}

void Scheduler::startPending() {
    // An `onStart` may queue more components; these form the next batch, even if their
    // `startOrder` is lower.
    while (!unstarted_.empty()) {
        std::vector<Ref<Component>> batch = std::exchange(unstarted_, {});
        // Null handles must go before the sort, whose comparison reads through them.
        std::erase(batch, Ref<Component>{});
        std::stable_sort(batch.begin(), batch.end(),
                         [](auto a, auto b) { return a->startOrder < b->startOrder; });
        for (Ref<Component> component : batch) {
            // `started_` is set last, so an inactive component is passed over without using up its
            // one start.
            if (!component || !component->active_ || std::exchange(component->started_, true)) continue;
            guarded([&] { component->onStart(); });
        }
    }
}

void Scheduler::run(Hook phase) {
    // Indexed by `Hook`, so the entries must keep the order of its values.
    static constexpr std::array<void (Component::*)(), kPhaseCount> kCallbacks{
        &Component::onFixedUpdate, &Component::onUpdate, &Component::onAnimate, &Component::onLateUpdate};

    startPending();
    const auto callback = kCallbacks.at(static_cast<int>(phase));
    const std::vector<Component*>& components = phases_[static_cast<int>(phase)];
    // The size is read afresh because callbacks may add components. One added during the walk is
    // reached too, but is skipped unless it has been started.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (component.active_ && component.started_) guarded([&] { (component.*callback)(); });
    }
}

RoutineHandle Scheduler::adopt(Routine routine) {
    return routines_.emplace_back(std::make_unique<RoutineRun>(std::move(routine))).get();
}

void Scheduler::resumeRoutines(bool atEndOfFrame) {
    // The count is fixed beforehand, so a routine started by another is not resumed in the same
    // pass.
    for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
        if (routines_[i]->isDue(atEndOfFrame)) routines_[i]->resume();
    }
}

int Scheduler::routineCount() const {
    return static_cast<int>(
        std::count_if(routines_.begin(), routines_.end(), [](auto& run) { return run->exists(); }));
}

void Scheduler::startTimer(Ref<Component> owner, float delay, std::function<void()> action, float period) {
    timers_.push_back({owner, gameTime().now + delay, period, std::move(action)});
}

void Scheduler::cancelTimers(Ref<Component> owner) {
    for (Timer& timer : timers_) {
        // Only marks the timer, as this may be called from an action while `fireTimers` walks the
        // list.
        if (timer.owner == owner) timer.owner = nullptr;
    }
}

void Scheduler::fireTimers() {
    const double now = gameTime().now;
    for (std::size_t i = 0, count = timers_.size(); i < count; ++i) {
        Timer& timer = timers_[i];
        if (!timer.owner || timer.dueTime > now) continue;
        // A repeating timer fires at most once a frame and does not try to catch up.
        timer.dueTime = std::max(timer.dueTime + timer.period, now);
        // A one-shot timer loses its owner and is swept below. A repeating one due at 10 with
        // period 0.5, seen at 12, becomes due at 12 and so fires again on the next call.
        if (timer.period <= 0) timer.owner = nullptr;
        guarded(timer.action);
    }
    std::erase_if(timers_, [](const Timer& timer) { return !timer.owner; });
}

void Scheduler::destroyNow(Component& component) {
    component.finish();
    // `finish` may already have led to the component's removal.
    if (!component.exists()) return;
    component.retire();
    auto& siblings = component.object_->components_;
    const auto place =
        std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == &component; });
    bury(std::move(*place));
    siblings.erase(place);
}

void Scheduler::endFrame() {
    // Destroying one thing may doom another, so this repeats until both lists stay empty.
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        for (Ref<Object> object : std::exchange(doomedObjects_, {})) {
            if (object) object->destroyNow();
        }
        for (Ref<Component> component : std::exchange(doomedComponents_, {})) {
            if (component) destroyNow(*component);
        }
    }
    // A destructor may start routines and destroy objects, so what is freed leaves its list first. Routines
    // go before the components that their locals may point into.
    std::vector<std::unique_ptr<RoutineRun>> ended;
    for (auto& run : routines_) {
        if (!run->exists()) ended.push_back(std::move(run));
    }
    std::erase(routines_, nullptr);
    const std::vector<std::unique_ptr<Entity>> buried = std::exchange(graveyard_, {});
    // Locals are destroyed in reverse order, so without this the buried components would go before
    // the routines.
    ended.clear();
    if (buried.empty()) return;
    // `buried` is freed only on return, so the pointers can still be read here and none is left
    // dangling afterwards.
    for (auto& components : phases_) std::erase_if(components, [](Component* c) { return !c->exists(); });
}

} // namespace engine
