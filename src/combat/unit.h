#pragma once

#include "combat/status_effect.h"

#include <string>
#include <vector>

namespace vell {

struct Artifact;
struct SkillTile;

/// How large a unit is drawn.
enum class UnitSize { small, normal, large, boss };

/// What a designer sets on the `Player` of a unit's object. Percentages are plain numbers: 10 is a tenth.
struct UnitTraits {
    /// Of the enemy side by birth; it stays set when the unit joins or is summoned by the party.
    bool enemy = false;
    bool ally = false;
    bool isBoss = false;
    /// A defeated unit of this kind may join the party.
    bool isRecruitable = false;

    float physResistance = 0;
    float mgcResitance = 0;
    // Party members get these two from their gear and agility.
    float stsResitChance = 0;
    float evasionChance = 0;
    int baseManaRegen = 0;

    int _base_str = 0;
    int _base_agi = 0;
    int _base_int = 0;
    int _base_wis = 0;
    /// The experience that each level takes, indexed by the level to reach.
    std::vector<int> expToNextLv;
};

/// Everything from which a unit's object is built.
struct UnitBody {
    UnitTraits traits;
    std::vector<SkillTile*> enemySkills;
    // Figures by class: warrior, wizard.
    std::vector<const Sprite*> playerManequins;
    std::vector<const Sprite*> allyManequins;
    UnitSize size = UnitSize::normal;

    void read(Fields& fields);
};

/// The definition of one kind of combatant, shared by all of that kind.
struct Unit {
    /// The row of its name.
    int ID = 0;
    std::string unitName;
    const Sprite* sprite = nullptr;
    /// Hit points as a summon of the party.
    int HP = 0;
    /// Hit points as an enemy.
    int HpMax = 0;
    int goldValue = 0;
    int expValue = 0;
    int mana = 0;
    int manaMax = 0;
    /// Only the hero's is ever filled: it holds the run's artifacts.
    std::vector<Artifact*> listOfArtifacts;
    /// Applied whenever the unit enters a fight.
    StatusList innateAbilities;
    SoundList getHitSounds;
    SoundList dieSounds;
    SoundList travelSounds;
    UnitBody body;

    void read(Fields& fields);
};

} // namespace vell
