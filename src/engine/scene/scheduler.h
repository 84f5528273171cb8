#pragma once

#include "engine/scene/component.h"

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// Decides when components, routines and timers run, and when the destroyed are freed.
///
/// Only the engine talks to it. Every list is walked by index and nothing is freed before `endFrame`, so a
/// callback may create and destroy whatever it likes.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();

    /// Runs `builder`, and only then the creation, enable and registration steps of what it added.
    void build(const std::function<void()>& builder);

    void startPending();
    /// Makes one of the four per-frame callbacks on every active component that has it.
    void run(Hook phase);
    void resumeRoutines(bool atEndOfFrame);
    void fireTimers();
    /// Carries out the frame's destructions and frees their memory.
    void endFrame();

    int routineCount() const;

private:
    friend class Component;
    friend class Object;
    friend class Scenes;

    struct Timer {
        Ref<Component> owner;
        double dueTime;
        float period;
        std::function<void()> action;
    };

    static constexpr int kPhaseCount = static_cast<int>(Hook::LateUpdate) + 1;

    void enlist(Component& component);
    void awaken(const std::vector<Ref<Component>>& components);
    void startSoon(Component& component) { unstarted_.emplace_back(&component); }
    RoutineHandle adopt(Routine routine);
    void startTimer(Ref<Component> owner, float delay, std::function<void()> action, float period);
    void cancelTimers(Ref<Component> owner);
    void destroyLater(Ref<Object> object) { doomedObjects_.push_back(object); }
    void destroyLater(Component* component) { doomedComponents_.emplace_back(component); }
    void destroyNow(Component& component);
    void bury(std::unique_ptr<Entity> entity) { graveyard_.push_back(std::move(entity)); }

    std::array<std::vector<Component*>, kPhaseCount> phases_;
    std::vector<Ref<Component>> unbuilt_;
    std::vector<Ref<Component>> unstarted_;
    int buildDepth_ = 0;
    std::vector<std::unique_ptr<RoutineRun>> routines_;
    std::deque<Timer> timers_;
    std::vector<Ref<Object>> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<std::unique_ptr<Entity>> graveyard_;
};

Scheduler& scheduler();

} // namespace engine
