#pragma once

/// What lies over what on the stage. The table lies over it all.

namespace vell::stageOrder {

inline constexpr int kBackdrop = -20;
inline constexpr int kShadows = 0;
inline constexpr int kUnits = 10;
/// A unit that has left its place to strike.
inline constexpr int kLungingUnit = 14;
inline constexpr int kBars = 20;
inline constexpr int kEffects = 30;
inline constexpr int kFloatingTexts = 40;

} // namespace vell::stageOrder
