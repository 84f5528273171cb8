/*
 * Checks when routines and timers run, and what ends them. Actor's coroutines write their progress
 * into the fixture's trace, which outlives an actor that is destroyed midway. Calling a coroutine
 * only creates it: the body begins when start accepts it, and then runs at once up to its first
 * wait. The tests then step whole frames and compare the trace, while the scheduler's count shows
 * that finished routines are gone.
 */
#include "engine/core/game_time.h"
#include "engine/scene/object.h"
#include "engine/scene/scheduler.h"
#include "support/engine_test.h"

namespace engine {
namespace {

struct Actor : Component {
    Routine count(std::string* trace, float pause) {
        for (char digit = '1'; digit <= '3'; ++digit) {
            *trace += digit;
            co_await seconds(pause);
        }
    }

    Routine await(std::string* trace, Ref<Actor> other) {
        Routine inner = other->count(trace, 0);
        co_await inner;
        *trace += '!';
    }

    // The function is taken by value so that it lives in the coroutine's frame. The caller's
    // lambda is gone by the time the first wait ends.
    Routine interrupt(std::string* trace, std::function<void()> interruption) {
        co_await nextFrame();
        interruption();
        *trace += "ran on";
        co_await nextFrame();
        *trace += ", and past its wait";
    }
};

class RoutineTest : public test::EngineTest {
protected:
    static Ref<Actor> newActor() { return Object::create("actor")->add<Actor>(); }

    std::string trace;
    Ref<Actor> actor = newActor();
};

TEST_F(RoutineTest, RunsAtOnceAndWaitsUnderTheTimeScale) {
    const RoutineHandle handle = actor->start(actor->count(&trace, 5 * kFrame));
    EXPECT_EQ(trace, "1");
    step(4);
    EXPECT_EQ(trace, "1");
    step();
    EXPECT_EQ(trace, "12");
    // At half speed the pause of five frames takes ten, so nine are not enough. The eleven that
    // follow complete this wait and the ten frames of the last one, 9 + 11 = 20, after which the
    // handle reads false.
    gameTime().scale = 0.5f;
    step(9);
    EXPECT_EQ(trace, "12");
    step(11);
    EXPECT_EQ(trace, "123");
    EXPECT_FALSE(handle);
}

TEST_F(RoutineTest, EndsWithItsOwnerButNotWhenMerelyDisabled) {
    // Disabling the component lets the routine finish. Deactivating the object ends it for good,
    // even if the object is active again straight away.
    const std::pair<std::function<void(Ref<Actor>)>, const char*> cases[] = {
        {[](Ref<Actor> a) { a->setEnabled(false); }, "123"},
        {[](Ref<Actor> a) { a->object()->destroyNow(); }, "1"},
        {[](Ref<Actor> a) { a->stopAllRoutines(); }, "1"},
        {[](Ref<Actor> a) { a->object()->setActive(false), a->object()->setActive(true); }, "1"},
    };
    for (const auto& [action, expected] : cases) {
        trace.clear();
        actor = newActor();
        actor->start(actor->count(&trace, 0));
        action(actor);
        step(4);
        EXPECT_EQ(trace, expected);
        EXPECT_EQ(scheduler().routineCount(), 0);
    }
}

TEST_F(RoutineTest, NothingStartsOnAHiddenObject) {
    actor->object()->setActive(false);
    EXPECT_FALSE(actor->start(actor->count(&trace, 0)));
    // Not even the part before the first wait may run.
    EXPECT_EQ(trace, "");
}

TEST_F(RoutineTest, MayDestroyItsOwnOwner) {
    actor->start(actor->interrupt(&trace, [this] { actor->object()->destroyNow(); }));
    step(3);
    // The routine that is running carries on to its next wait after its owner is gone, so its
    // frame must not be freed under it. It is not resumed from there.
    EXPECT_EQ(trace, "ran on");
}

TEST_F(RoutineTest, GoesOnWhenTheRoutineItAwaitsEndsOrLosesItsObject) {
    const Ref<Actor> other = newActor();
    actor->start(actor->await(&trace, other));
    step(3);
    // The digits take the start and two frames. In the third the inner routine ends and the outer
    // one goes on within the same frame.
    EXPECT_EQ(trace, "123!");

    trace.clear();
    actor->start(actor->await(&trace, other));
    other->object()->destroyNow();
    step(3);
    EXPECT_EQ(trace, "1!");
}

TEST_F(RoutineTest, ASlipIsLoggedAndEndsIt) {
    actor->start(actor->interrupt(&trace, [] {
        // A call through a null handle throws inside the routine, before it can write "ran on".
        Ref<Object> {
        } -> destroy();
    }));
    step(3);
    EXPECT_EQ(trace, "");
    EXPECT_EQ(errors.take().size(), 1u);
    EXPECT_EQ(scheduler().routineCount(), 0);
}

TEST_F(RoutineTest, ARepeatingTimerMayCancelItself) {
    actor->startTimer(
        0,
        [this] {
            trace += 'x';
            // Cancels the timer from within its own callback. The 20 frames below would leave time
            // for about ten calls.
            if (trace.size() == 3) actor->cancelTimers();
        },
        2 * kFrame);
    step(20);
    EXPECT_EQ(trace, "xxx");
}

} // namespace
} // namespace engine
