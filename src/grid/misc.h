#pragma once

/// The grid's shared constants and small text helpers. None of them fails, whatever it is given.

#include "engine/core/math.h"

#include <string>
#include <string_view>

namespace Mosa::Misc {

inline constexpr engine::Vec4 Vector4zero{0, 0, 0, 0};
inline constexpr engine::Vec3 Vector3zero{0, 0, 0};
inline constexpr engine::Vec3 Vector3one{1, 1, 1};
inline constexpr engine::Vec3 Vector3up{0, 1, 0};
inline constexpr engine::Vec2 Vector2left{-1, 0};
inline constexpr engine::Vec2 Vector2right{1, 0};
inline constexpr engine::Vec2 Vector2one{1, 1};
inline constexpr engine::Vec2 Vector2zero{0, 0};
inline constexpr engine::Vec2 Vector2down{0, -1};
inline constexpr engine::Vec2 Vector2half{0.5f, 0.5f};
/// No colour given: whoever receives it uses its own.
inline constexpr engine::Color ColorNull = engine::colors::kClear;

/// Reads an optional minus sign and digits, wrapping at 32 bits. Nothing is validated: any other character
/// counts as the digit its code would make it. Empty text is 0.
int FastConvertToInt(std::string_view text);

} // namespace Mosa::Misc

namespace Mosa::StringExtensions {

/// The first `length` characters of UTF-8 text; none for a negative length.
std::string Truncate(std::string_view text, int length);

} // namespace Mosa::StringExtensions
