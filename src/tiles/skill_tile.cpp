/*
 * Fills a skill definition from named fields. `SkillTile::read` runs one reader for the
 * definition's own members and five for the traits it inherits, then sets the charges to full.
 * `loadPlayerSkills` gathers the definitions in the player's folder.
 */
#include "tiles/skill_tile.h"

#include "combat/ability_on_cast.h"
#include "combat/status_effect.h"
#include "tiles/collections.h"

namespace vell {

// A field has the same name in a file as in the code.
#define READ(field) fields.read(#field, skill.field)

namespace {

// `READ(manaCost)` becomes `fields.read("manaCost", skill.manaCost)`, so renaming a member also
// renames the key looked up in the files. The macro needs parameters called `fields` and `skill`.
void readKind(Fields& fields, SkillTraits& skill) {
    READ(skillName);
    READ(isEnemySkill);
    READ(physical);
    READ(magical);
    READ(pure);
    READ(projectile);
    READ(buff);
    READ(baseAtkDmg);
    READ(baseHealingAmt);
    READ(numAttackTimes);
    READ(atkDmgModPct);
    READ(addDmgModPct);
    READ(manaCost);
    READ(manaCostReducPct);
}

void readScaling(Fields& fields, SkillTraits& skill) {
    READ(strongerWithEarlyPosition);
    READ(strongerWithLaterPosition);
    READ(strongerWithLowerPosition);
    READ(instancesWithPosition);
    READ(dmgModWithPosition);
    READ(instancesWithTilesPlayed);
    READ(dmgModWithTilesPlayed);
    READ(givesAmtDmgPerKill);
    READ(dmgMultiplerPerRnd);
    READ(dmgFromAmountOfStatus);
    READ(dmgPerStatus);
    READ(statusTakeDmgFrom);
    READ(dmgFromTotalOfStatus);
    READ(amtOfStatus);
}

// Flags, numbers and lists all go through the same call, so `Fields::read` must accept the type of
// each member listed.
void readHit(Fields& fields, SkillTraits& skill) {
    READ(castOnSelf);
    READ(castOnEnemy);
    READ(castOnRandomEnemy);
    READ(castOnEnemies);
    READ(castOnAllies);
    READ(castOnRandomAlly);
    READ(findLowestHp);
    READ(restoresMana);
    READ(stealsMana);
    READ(stealsGold);
    READ(splashes);
    READ(splashPct);
    READ(splits);
    READ(applyRandomStatus);
    READ(statusEffectsList);
    READ(addStatusTime);
    READ(abilities);
    READ(summonsCreature);
    READ(summonsIllusion);
    READ(summons);
}

// `tile` alone does not make a skill a modifier: `isModifier` tests the reach flags, such as
// `next` or `entireRow`, and not this one.
void readModifier(Fields& fields, SkillTraits& skill) {
    READ(tile);
    READ(next);
    READ(anyBelow);
    READ(random);
    READ(allBelow);
    READ(entireRow);
    READ(repeatRow);
    READ(repeatCol);
    READ(everything);
    READ(findPhysical);
    READ(findMagical);
    READ(findBuff);
    READ(exceptNext);
    READ(repeatTile);
    READ(upgradesTile);
    READ(consume);
    READ(statusEffectGiven);
    READ(cannotBeDuped);
}

void readPileRules(Fields& fields, SkillTraits& skill) {
    READ(maxCharges);
    READ(exhaustable);
    READ(discardAfterPlay);
    READ(whenChosen);
    READ(addCopyToDiscard);
    READ(amtCopies);
    READ(giveExtraChoice);
    READ(expandRow);
}

// Takes a `SkillTile`, since these members are not in `SkillTraits`. A new trait belongs in one of
// the readers above, and a member left out of them all keeps its default.
void readOwn(Fields& fields, SkillTile& skill) {
    READ(ID);
    READ(skillUpgrade);
    READ(description);
    READ(allyClassSkill);
    READ(isAllySkill);
    READ(pctChanceToCast);
    READ(sprite);
    READ(swordSlashFX);
    READ(projectileFX);
    READ(hitFX);
    READ(loopVfx);
    READ(sfxForSkill);
}

} // namespace

#undef READ

void SkillTile::read(Fields& fields) {
    readOwn(fields, *this);
    readKind(fields, *this);
    readScaling(fields, *this);
    readHit(fields, *this);
    readModifier(fields, *this);
    readPileRules(fields, *this);
    // `charges` is not read from the file. This must come after `readPileRules`, which reads
    // `maxCharges`; any earlier, a skill with 3 charges would start with the default 0.
    charges = maxCharges;
}

std::vector<SkillTile*> loadPlayerSkills() {
    return getResourcesByID<SkillTile>(SkillTile::kPlayerFolder);
}

} // namespace vell
