#pragma once

/// The rows of the MISC table that float over units.

namespace vell::notice {

inline constexpr int kCritical = 34;
inline constexpr int kNotEnoughMana = 35;
inline constexpr int kResisted = 36;
inline constexpr int kExtraBuffTurn = 37;
inline constexpr int kWeaponSpell = 38;
inline constexpr int kAsleep = 39;
inline constexpr int kStunned = 40;

} // namespace vell::notice
