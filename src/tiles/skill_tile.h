#pragma once

#include "tiles/skill_traits.h"

#include <string_view>

namespace vell {

/// Which recruits may carry a skill.
enum class allySkillType { any, warrior, mage, druid, unfindable };

/// The definition of a card, or of a unit's or a weapon's skill, as a designer writes it (docs/content.md).
/// All cards of one skill share it, and with it their charges.
struct SkillTile : SkillTraits {
    static constexpr std::string_view kPlayerFolder = "SkillTiles/PlayerSkillTiles";
    static constexpr std::string_view kAllyFolder = "SkillTiles/AllySkillTiles";

    int ID = 0;
    SkillTile* skillUpgrade = nullptr;
    std::string description;
    allySkillType allyClassSkill = allySkillType::any;
    bool isAllySkill = false;
    /// For a weapon's skill: the chance that a hit casts it.
    int pctChanceToCast = 0;
    /// What is left of `maxCharges` in this fight.
    int charges = 0;

    const Sprite* sprite = nullptr;
    const Prefab* swordSlashFX = nullptr;
    const Prefab* projectileFX = nullptr;
    const Prefab* hitFX = nullptr;
    /// Its hit objects stay, where others are destroyed after a while.
    bool loopVfx = false;
    SoundList sfxForSkill;

    void read(Fields& fields);
};

/// The player's cards, each at the position of its `ID`.
std::vector<SkillTile*> loadPlayerSkills();

} // namespace vell
