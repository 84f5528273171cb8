#pragma once

#include "engine/scene/object.h"
#include "grid/types.h"

#include <string>

namespace Mosa {

enum class ExecutionEvent { Never = 0, Immediate = 1, OnlyInEditMode = 2, OnStart = 3 };

enum class ExecutionEaseType {
    Linear = 0,
    EaseOut = 1,
    EaseIn = 2,
    EaseInOut = 3,
    QuadraticEaseIn = 4,
    QuadraticEaseOut = 5,
    QuadraticEaseInOut = 6,
    SmoothStep = 7,
    SmootherStep = 8
};

/// A small component that has the grid do one thing about its object, with no code to write. This base
/// decides when that is and spreads it over time. Without a grid that has cells, a run does nothing.
///
/// Enabling a snippet already asks for a run, so set `execute` while its scene or prefab is being built.
class MosaSnippetBase : public engine::Component {
public:
    /// Calls `RunIfImmediate` of every snippet of this object.
    void PingSnippets();
    void RunIfImmediate();
    /// Is dropped while a timed run is under way.
    void Run();
    /// The curve of `easeType`, with `t` held to [0, 1].
    float Tween(float t) const;
    /// Hiding the object ends a timed run.
    bool isExecuting() const { return static_cast<bool>(timedRun_); }

    ExecutionEvent execute = ExecutionEvent::Immediate;
    /// Each unit delays a run by a millisecond.
    int order = 0;
    /// Seconds more before an `OnStart` run.
    float delay = 0;
    /// Seconds; at 0 or less the work is done at once.
    float duration = 0;
    ExecutionEaseType easeType = ExecutionEaseType::Linear;
    /// Becomes the scene's grid whenever the snippet is enabled.
    Ref<Cellmosaic> mosa;

    // What `Configure` tells an editing tool
    std::string instructions;
    bool supportsTweening = false;
    bool hideOptions = false;

    void onEnable() override;
    void onStart() override;
    void onMessage(std::string_view name) override;

protected:
    virtual void Configure() {}
    /// Gathers what a run needs; false calls it off.
    virtual bool Prepare() { return true; }
    /// Does the work for a progress from 0 to 1. The last call of a run has 1.
    virtual void Execute(float /*t*/) {}

    /// -1 where there is none.
    int cellUnderObject() const;

private:
    void scheduleRun(float seconds);
    engine::Routine ExecuteWithDuration();

    engine::RoutineHandle timedRun_;
};

} // namespace Mosa
