/*
 * Gives the content tests a freshly launched game and lists of its definitions, gathered by kind
 * from the folders they lie in.
 */
#pragma once

#include "combat/status_effect.h"
#include "run/artifact.h"
#include "support/game_test.h"
#include "tiles/collections.h"
#include "tiles/skill_tile.h"

namespace vell::test {

namespace folder {
constexpr std::string_view kCards = SkillTile::kPlayerFolder;
constexpr std::string_view kAllySkills = SkillTile::kAllyFolder;
constexpr std::string_view kEnemySkills = "SkillTiles/EnemySkillTiles";
constexpr std::string_view kWeaponSkills = "StatusEffects/WpnSkills";
constexpr std::string_view kWeaponBuffs = "StatusEffects/WpnBuff";
} // namespace folder

/// A test of what lies under data/, as the launched game loads it.
class ContentTest : public GameTest {
protected:
    void SetUp() override { relaunch(); }

    // Joins the folders' definitions in the order given; a definition found in two of them would
    // appear twice.
    template <class T>
    static std::vector<T*> allIn(std::initializer_list<std::string_view> folders) {
        std::vector<T*> all;
        for (const std::string_view name : folders)
            std::ranges::copy(getResources<T>(name), std::back_inserter(all));
        return all;
    }

    // Weapon skills lie outside SkillTiles, so their folder is named as well.
    static std::vector<SkillTile*> skills() {
        return allIn<SkillTile>({"SkillTiles", folder::kWeaponSkills});
    }

    // The subfolders are named one by one because StatusEffects also holds the weapon skills,
    // which are no statuses.
    static std::vector<StatusEffect*> statuses() {
        return allIn<StatusEffect>(
            {"StatusEffects/Buffs", "StatusEffects/Debuffs", "StatusEffects/Innate", folder::kWeaponBuffs});
    }

    static std::vector<Artifact*> artifacts() {
        return allIn<Artifact>(
            {Artifact::kFindableFolder, Artifact::kEventFolder, Artifact::kStartingFolder});
    }
};

} // namespace vell::test
