#pragma once

/// The names by which scenes are defined (`scenes/catalog.cpp`), loaded and looked for.

namespace vell::scene {

inline constexpr const char* kTitle = "TitleScreen";
inline constexpr const char* kHeroSelect = "HeroSelect";
inline constexpr const char* kStory = "StoryScene";
inline constexpr const char* kMap = "WorldMap";
inline constexpr const char* kFight = "CombatZoneTest";
inline constexpr const char* kRunEnd = "EndOfRunScene";

// Loaded over the map.
inline constexpr const char* kShop = "ShopScene";
inline constexpr const char* kEvent = "RandomEvent";

// Once loaded, these stay beside whichever scene comes next.
inline constexpr const char* kTopBar = "TopBar";
inline constexpr const char* kInventory = "PlayerInventory";
inline constexpr const char* kToolTip = "ToolTip";
inline constexpr const char* kCardViewer = "CardViewer";
inline constexpr const char* kSkillTree = "SkillTree";

} // namespace vell::scene
