#pragma once

#include "engine/scene/routine.h"

#include <cstdint>

namespace engine {

/// One started routine, with the chain of routines that it is awaiting. Owned by the `Scheduler`.
class RoutineRun final : public Entity {
public:
    explicit RoutineRun(Routine routine);

    bool isDue(bool atEndOfFrame) const;

    /// Runs up to the next wait.
    void resume();

    /// Safe from inside the routine, which then runs on to its next wait and no further.
    void stop() { retire(); }

private:
    friend class Routine::promise_type;

    void dropOrphanedFrames();

    Routine routine_;
    Routine::Frame innermost_;
    std::exception_ptr failure_;
    Wait::Kind waitKind_ = Wait::Kind::GameSeconds;
    double wakeTime_ = 0;
    std::int64_t waitFrame_ = 0;
};

} // namespace engine
