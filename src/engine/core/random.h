#pragma once

#include <cstdint>
#include <iterator>

namespace engine {

/// A seedable generator (PCG32) that gives the same sequence on every compiler.
///
/// Every call of `range` or `value` uses exactly one draw, whatever its bounds.
class Random {
public:
    explicit Random(std::int64_t seed = 0) { reseed(seed); }

    void reseed(std::int64_t seed);

    /// A whole number in [min, max); `min` when the range is empty.
    int range(int min, int max);
    /// A number in [min, max], both ends included.
    float range(float min, float max);
    /// A number in [0, 1].
    float value();

    /// One element of a list that is not empty.
    template <class List>
    auto pick(const List& list) {
        return list.at(range(0, static_cast<int>(std::size(list))));
    }

private:
    std::uint32_t next();

    std::uint64_t state_ = 0;
};

/// The one generator that rules draw from. What is only seen, such as particles, has its own.
Random& rng();

} // namespace engine
