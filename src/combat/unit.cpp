/*
 * Fills the definition of a combatant from stored fields. Unit holds what identifies it and its
 * fight values, while the nested body holds what its object is built from.
 */
#include "combat/unit.h"

#include "engine/storage/resources.h"
#include "tiles/skill_tile.h"

namespace vell {

void UnitBody::read(Fields& fields) {
    // The traits are read from the same level as the skills and figures, without a group of their
    // own. Keys are plain strings, so renaming a member does not rename its key, and changing a
    // key means changing the stored definitions too.
    fields.read("enemy", traits.enemy);
    fields.read("ally", traits.ally);
    fields.read("isBoss", traits.isBoss);
    fields.read("isRecruitable", traits.isRecruitable);
    fields.read("physResistance", traits.physResistance);
    fields.read("mgcResitance", traits.mgcResitance);
    fields.read("stsResitChance", traits.stsResitChance);
    fields.read("evasionChance", traits.evasionChance);
    fields.read("baseManaRegen", traits.baseManaRegen);
    fields.read("_base_str", traits._base_str);
    fields.read("_base_agi", traits._base_agi);
    fields.read("_base_int", traits._base_int);
    fields.read("_base_wis", traits._base_wis);
    fields.read("expToNextLv", traits.expToNextLv);
    fields.read("enemySkills", enemySkills);
    fields.read("playerManequins", playerManequins);
    fields.read("allyManequins", allyManequins);
    fields.read("size", size);
}

void Unit::read(Fields& fields) {
    // Only these three are mandatory. The artifact list is not read at all, since it belongs to a
    // run and not to the definition.
    fields.require("ID", ID);
    fields.require("unitName", unitName);
    fields.require("sprite", sprite);
    fields.read("HP", HP);
    fields.read("HpMax", HpMax);
    fields.read("goldValue", goldValue);
    fields.read("expValue", expValue);
    fields.read("mana", mana);
    fields.read("manaMax", manaMax);
    fields.read("innateAbilities", innateAbilities);
    fields.read("getHitSounds", getHitSounds);
    fields.read("dieSounds", dieSounds);
    fields.read("travelSounds", travelSounds);
    fields.read("body", body);
}

} // namespace vell
