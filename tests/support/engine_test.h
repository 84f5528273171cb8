#pragma once

#include "engine/engine.h"
#include "engine/input/input.h"
#include "support/error_watch.h"

#include <gtest/gtest.h>

namespace engine::test {

/// A test on a bare engine without a window, which fails on any logged error.
class EngineTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.02f;

    void step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) engine.step(kFrame);
    }

    /// Posts the events and steps until all have been taken in.
    void send(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events) input().post(event);
        while (input().hasQueuedEvents()) step();
    }

    ErrorWatch errors;
    Engine engine;
};

} // namespace engine::test
