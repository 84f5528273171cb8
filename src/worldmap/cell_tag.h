#pragma once

/// What a cell of the map holds, as the tag that the grid keeps for it.
namespace vell::cellTag {

inline constexpr int kWater = -1;
inline constexpr int kOpenLand = 0;
inline constexpr int kTree = 1;
inline constexpr int kMountain = 2;
inline constexpr int kArmory = 3;
inline constexpr int kEvent = 4;
inline constexpr int kRecruit = 5;
inline constexpr int kMagicShop = 6;
inline constexpr int kHeal = 7;
inline constexpr int kEnemy = 8;
inline constexpr int kBoss = 9;

} // namespace vell::cellTag
