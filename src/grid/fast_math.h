#pragma once

/// Rounding in which halves always go up, so that it is the same on both sides of zero.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace Mosa::FastMath {

inline constexpr std::array RoundLookup{1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6, 1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14};

inline double Round(double value) {
    return std::floor(value + 0.5);
}

/// `decimalPlaces` is held to 0 to 14.
inline double Round(double value, int decimalPlaces) {
    const double factor = RoundLookup[std::clamp<int>(decimalPlaces, 0, RoundLookup.size() - 1)];
    return Round(value * factor) / factor;
}

inline void Round(double& value1, double& value2, int decimalPlaces) {
    value1 = Round(value1, decimalPlaces);
    value2 = Round(value2, decimalPlaces);
}

/// The whole part of `value`, wrapped to 32 bits; 0 when it is not finite.
inline int wrapToInt(double value) {
    return std::isfinite(value) ? static_cast<int>(static_cast<std::int64_t>(std::fmod(value, 0x1p32))) : 0;
}

inline int RoundToInt(double value) {
    return wrapToInt(Round(value));
}

} // namespace Mosa::FastMath
