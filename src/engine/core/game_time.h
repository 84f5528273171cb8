#pragma once

#include <cstdint>

namespace engine {

/// The game's clock. It moves only when the engine steps a frame.
struct GameTime {
    static constexpr float kFixedStep = 0.02f;
    /// A longer frame counts as this long, so that a hitch does not skip half a fight.
    static constexpr float kLongestFrame = 0.1f;

    /// Game seconds per real second, from the next frame on.
    float scale = 1;

    float delta = 0; ///< Game seconds of this frame; `kFixedStep` during a fixed step.
    float realDelta = 0;
    double now = 0;
    double realNow = 0;
    std::int64_t frame = 0;

    void advance(float realSeconds) {
        realDelta = realSeconds < kLongestFrame ? realSeconds : kLongestFrame;
        delta = realDelta * scale;
        realNow += realDelta;
        now += delta;
        ++frame;
    }
};

GameTime& gameTime();

/// Game seconds since the last frame.
inline float deltaTime() {
    return gameTime().delta;
}

/// A reading of the wall clock to seed from. Tests and the bot inject their own clock.
std::int64_t clockSeed();

} // namespace engine
