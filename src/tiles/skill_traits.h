#pragma once

#include "services/prelude.h"

#include <string>
#include <vector>

namespace vell {

struct AbilityOnCastDefinition;
struct StatusEffect;
enum class statusType;

/// What a skill does: the values that a definition (`SkillTile`) sets and that a card
/// (`ExecutableSkillTile`) copies before each sweep, where modifiers may then change them.
struct SkillTraits {
    std::string skillName;
    bool isEnemySkill = false;

    // Kind
    bool physical = false;
    bool magical = false;
    /// Ignores resistances.
    bool pure = false;
    bool projectile = false;
    bool buff = false;

    // Strength
    int baseAtkDmg = 0;
    /// What a cast on oneself heals, or restores of mana. A skill that has it deals no damage.
    int baseHealingAmt = 0;
    int numAttackTimes = 1;
    float atkDmgModPct = 1;
    /// The card's own bonus, and the one it hands on as a modifier; 0.5 is a half.
    float addDmgModPct = 0;
    int manaCost = 0;
    float manaCostReducPct = 0;

    // Scaling
    bool strongerWithEarlyPosition = false;
    bool strongerWithLaterPosition = false;
    bool strongerWithLowerPosition = false;
    bool instancesWithPosition = false;
    float dmgModWithPosition = 0;
    bool instancesWithTilesPlayed = false;
    float dmgModWithTilesPlayed = 0;
    int givesAmtDmgPerKill = 0;
    bool dmgMultiplerPerRnd = false;
    /// `dmgPerStatus` more for each status of the kinds in `statusTakeDmgFrom` on the target.
    bool dmgFromAmountOfStatus = false;
    int dmgPerStatus = 0;
    std::vector<statusType> statusTakeDmgFrom;
    /// No damage unless the target carries `amtOfStatus` statuses.
    bool dmgFromTotalOfStatus = false;
    int amtOfStatus = 0;

    // Targets; only units read the last three
    bool castOnSelf = false;
    bool castOnEnemy = false;
    bool castOnRandomEnemy = false;
    bool castOnEnemies = false;
    bool castOnAllies = false;
    bool castOnRandomAlly = false;
    bool findLowestHp = false;

    // The hit
    bool restoresMana = false;
    bool stealsMana = false;
    bool stealsGold = false;
    bool splashes = false;
    float splashPct = 0;
    /// Reaches a whole side.
    bool splits = false;
    /// One of `statusEffectsList` in place of all.
    bool applyRandomStatus = false;
    std::vector<StatusEffect*> statusEffectsList;
    int addStatusTime = 0;
    std::vector<AbilityOnCastDefinition*> abilities;
    bool summonsCreature = false;
    bool summonsIllusion = false;
    std::vector<const Prefab*> summons;

    // As a modifier: which cards it reaches. `next`, `anyBelow` and `random` need `tile`.
    bool tile = false;
    bool next = false;
    bool anyBelow = false;
    bool random = false;
    bool allBelow = false;
    bool entireRow = false;
    bool repeatRow = false;
    bool repeatCol = false;
    bool everything = false;
    bool findPhysical = false;
    bool findMagical = false;
    bool findBuff = false;
    /// Passes over cards that are `next` or `random` modifiers themselves.
    bool exceptNext = false;

    // As a modifier: what it gives, beside its splash, splitting, pureness, abilities and bonuses
    bool repeatTile = false;
    bool upgradesTile = false;
    /// The card reached is exhausted after it plays.
    bool consume = false;
    std::vector<StatusEffect*> statusEffectGiven;
    /// No modifier gives this card further plays.
    bool cannotBeDuped = false;

    // Piles and grid
    int maxCharges = 0;
    bool exhaustable = false;
    /// Leaves the grid after its play; the third time in a fight it is exhausted.
    bool discardAfterPlay = false;
    /// With `addCopyToDiscard`: committing the card puts `amtCopies` temporary copies on the discard pile.
    bool whenChosen = false;
    bool addCopyToDiscard = false;
    int amtCopies = 0;
    bool giveExtraChoice = false;
    bool expandRow = false;

    bool isModifier() const {
        return next || anyBelow || random || repeatRow || allBelow || entireRow || repeatCol || everything;
    }
};

} // namespace vell
