#pragma once

/// Every key under which something is kept between launches. A preference that was never written reads 0, so
/// each meaning is chosen to make 0 the state at first launch.

#include "engine/core/enum_names.h"
#include "engine/storage/stores.h"
#include "services/run_data.h"

#include <string>
#include <string_view>

/// Keys of `preferences()`.
namespace vell::pref {

/// From 0 to 1.
inline constexpr std::string_view kSfxVolume = "SfxVolume";
inline constexpr std::string_view kMusicVolume = "MusicVolume";
/// 0 is on and 1 is off.
inline constexpr std::string_view kSoundOnOff = "SoundOnOff";
inline constexpr std::string_view kMusicOnOff = "MusicOnOff";
inline constexpr std::string_view kScreenShake = "ScreenShake";
/// The time scale of fights; 0 is read as 1.
inline constexpr std::string_view kGameSpeed = "GameSpeed";
/// 1 plays the story before each world.
inline constexpr std::string_view kViewStory = "ViewStory";

/// 1 once the tutorial has been shown.
inline constexpr std::string_view kFirstTimePlaying = "FirstTimePlaying";
inline constexpr std::string_view kFirstTimeGear = "FirstTimeGear";
inline constexpr std::string_view kFirstTimeCard = "FirstTimeCard";

/// The hero's cell; 0, 0 means none yet.
inline constexpr std::string_view kPlayerWorldRow = "playerWorldRow";
inline constexpr std::string_view kPlayerWorldCol = "playerWorldCol";

/// 1 means unlocked, whatever the key's wording.
inline constexpr std::string_view kMageLocked = "MageLocked";
inline constexpr std::string_view kDruidUnlocked = "DruidUnlocked";
inline constexpr std::string_view kDeckBuilderUnlocked = "DeckBuilderUnlocked";
/// Points not yet spent.
inline constexpr std::string_view kSkillTreePoints = "SkillTreePoints";

/// The highest level unlocked for a hero.
inline std::string ascensionLv(playerClass hero) {
    return std::string("AscensionLv").append(enumName(hero));
}

} // namespace vell::pref

/// Keys of `saveData()`.
namespace vell::save {

/// Skill IDs.
inline constexpr std::string_view kUnlockedDeckEditCards = "UnlockedDeckEditCards";
inline constexpr std::string_view kUnlockedFindableCards = "UnlockedFindableCards";
/// Positions in the artifacts of a folder, sorted by ID.
inline constexpr std::string_view kUnlockedFindableArtifacts = "UnlockedFindableArtifacts";
inline constexpr std::string_view kUnlockedStartingArtifacts = "UnlockedStartingArtifacts";
/// The points in each node of one branch of the skill tree.
inline constexpr std::string_view kPtsInAtkSkillNodes = "ptsInAtkSkillNodes";
inline constexpr std::string_view kPtsInIntSkillNodes = "ptsInIntSkillNodes";
inline constexpr std::string_view kPtsInLdeSkillNodes = "ptsInLdeSkillNodes";

/// A hero's edited starting deck; empty means the designers' deck.
inline std::string startingDeckEdit(playerClass hero) {
    return std::string("StartingDeckEdit").append(enumName(hero));
}

} // namespace vell::save
