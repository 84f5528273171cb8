/*
 * Turns a 64-bit state into 32-bit draws, from which whole numbers and fractions are scaled.
 */
#include "engine/core/random.h"

#include <bit>

namespace engine {

void Random::reseed(std::int64_t seed) {
    // Clearing the state first makes the sequence depend on the seed alone, not on earlier draws.
    state_ = 0;
    next();
    state_ += static_cast<std::uint64_t>(seed);
    next();
}

std::uint32_t Random::next() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005u + 1442695040888963407u;
    return std::rotr(static_cast<std::uint32_t>((old >> 18 ^ old) >> 27), static_cast<int>(old >> 59));
}

int Random::range(int min, int max) {
    // Drawn before the range is checked, so an empty one uses up its draw too.
    const std::uint64_t draw = next();
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales the draw without a division: for [0, 6), a draw of 2^31 gives 3 and the largest gives
    // 5. Both factors are below 2^32, so the product fits.
    return static_cast<int>(min + static_cast<std::int64_t>(draw * span >> 32));
}

float Random::range(float min, float max) {
    return min + (max - min) * value();
}

float Random::value() {
    constexpr float kLargestDraw = (1 << 24) - 1;
    // A float holds 24 bits exactly, so the top 24 are used and the largest becomes exactly 1.
    return static_cast<float>(next() >> 8) / kLargestDraw;
}

Random& rng() {
    static Random generator;
    return generator;
}

} // namespace engine
