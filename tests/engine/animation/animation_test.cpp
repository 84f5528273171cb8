/*
 * Steps a small scene frame by frame and checks what animators, particles and trigger sensors have
 * done by then. The cases lie where time and frames do not line up: states shorter than a frame,
 * events that change the state, and bodies that meet, part and meet again.
 */
#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "engine/physics/trigger_2d.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using AnimationTest = test::EngineTest;

TEST_F(AnimationTest, AStateShorterThanAFrameStillShowsItsEndAndFiresEachEvent) {
    std::string trace;
    float lastPose = -1;
    const Ref<Animator> animator = Object::create("")->add<Animator>();
    animator->addState({.name = "Idle", .loop = true});
    // Both events, at half and at the end of the state, fall within a single step.
    animator->addState({.name = "Strike",
                        .duration = kFrame / 4,
                        .pose = [&](float t) { lastPose = t; },
                        .events = {{0.5f, [&] { trace += "hit "; }}, {1, [&] { trace += "done"; }}},
                        .next = "Idle"});
    animator->setTrigger("Strike");
    // A trigger that no state answers to must not disturb the one before it.
    animator->setTrigger("Unheard of");
    step(3);
    EXPECT_EQ(trace, "hit done");
    EXPECT_EQ(lastPose, 1);
    EXPECT_EQ(animator->currentState(), "Idle");
}

TEST_F(AnimationTest, AnEventMayLeadToAnotherState) {
    const Ref<Animator> animator = Object::create("")->add<Animator>();
    // The event fires at the very end, where next would take over too; the event's choice wins.
    animator->addState({.name = "First",
                        .duration = 0,
                        .events = {{1, [=] { animator->play("Chosen"); }}},
                        .next = "Usual"});
    animator->addState({.name = "Usual"});
    animator->addState({.name = "Chosen"});
    step();
    EXPECT_EQ(animator->currentState(), "Chosen");
}

TEST_F(AnimationTest, ParticlesComeAndGoWithoutTouchingTheRulesRolls) {
    // This copy stays in step with the game's generator only if the particles never draw from it.
    Random untouched = rng();
    const Ref<ParticleSystem> system =
        Object::create("")->add<ParticleSystem>(ParticleStyle{.burst = 5, .rate = 100});
    step(10);
    // The burst gives 5, which leaves 20 for ten steps at 100 a second.
    EXPECT_NEAR(system->particleCount(), 25, 1);
    system->emitting = false;
    step(60);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_EQ(rng().value(), untouched.value());
}

TEST_F(AnimationTest, ASensorReportsEachNewOverlapOnce) {
    struct Counter : Component {
        void onTriggerEnter(Ref<Object>) override { ++entries; }
        int entries = 0;
    };
    Object::create("target")->add<Trigger2D>();
    const Ref<Object> sensor = Object::create("sensor");
    sensor->add<Trigger2D>(Vec2{1, 1}, true);
    const Ref<Counter> counter = sensor->add<Counter>();
    // The overlap lasts from -0.9 to 0.9, ends at 2 and begins anew at the last 0: two entries.
    for (const float x : {-2.0f, -0.9f, 0.0f, 0.9f, 2.0f, 0.0f}) {
        sensor->setPosition({x, 0, 0});
        step();
    }
    EXPECT_EQ(counter->entries, 2);
}

} // namespace
} // namespace engine
