#pragma once

/// Curves from [0, 1] for poses. Each holds its argument to that range.

#include "engine/core/math.h"

namespace engine::ease {

/// How far `t` has come from `from` to `to`.
constexpr float between(float t, float from, float to) {
    return clamp01((t - from) / (to - from));
}

constexpr float in(float t) {
    return clamp01(t) * clamp01(t);
}

constexpr float out(float t) {
    return 1 - in(1 - t);
}

constexpr float inOut(float t) {
    return in(t) * (3 - 2 * clamp01(t));
}

/// Arrives a little past 1 and settles back.
constexpr float overshoot(float t) {
    const float left = clamp01(t) - 1;
    return 1 + left * left * (2.7f * left + 1.7f);
}

/// From 0 up to 1 and down again.
inline float pulse(float t) {
    return std::sin(clamp01(t) * kPi);
}

} // namespace engine::ease
