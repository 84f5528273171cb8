#pragma once

/// The one rule that every setter of `GridProperties` follows.

#include "grid/grid_properties.h"

namespace Mosa {

/// Vectors and colours that are closer than this are the same.
inline constexpr float kSameDistanceSqr = 1e-10f;

template <class T>
bool sameValue(const T& a, const T& b) {
    return a == b;
}

template <int Size>
bool sameValue(const glm::vec<Size, float>& a, const glm::vec<Size, float>& b) {
    return glm::dot(a - b, a - b) < kSameDistanceSqr;
}

inline bool sameValue(const Color& a, const Color& b) {
    return sameValue(engine::Vec4{a.r, a.g, a.b, a.a}, engine::Vec4{b.r, b.g, b.b, b.a});
}

/// Whether `asked` is a change. It is compared before clamping, so a value that clamps to the stored one
/// counts.
template <class T>
bool store(T& field, const T& asked, const T& clamped) {
    if (sameValue(field, asked)) return false;
    field = clamped;
    return true;
}

template <class T>
bool store(T& field, const T& value) {
    return store(field, value, value);
}

template <class T>
void GridProperties::change(T& field, const T& value, Change work, Notify notify) {
    if (store(field, value)) commit(work, notify);
}

} // namespace Mosa
