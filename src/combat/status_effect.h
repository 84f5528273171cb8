#pragma once

#include "services/prelude.h"

#include <string>
#include <vector>

namespace vell {

/// The rule that a status follows, besides its damage and healing per turn.
enum class statusType {
    atkCharge,
    burn,
    ice,
    reducePhysicalResis,
    reduceMagicalResis,
    poisoned,
    atkLifesteal,
    magLifesteal,
    damageReturnPhys,
    damageReturnMag,
    manaBurn,
    addRawDamage,
    addStats,
    physicalResis,
    magicalResis,
    manaCostReduc,
    extraTileDraw,
    PhyMagAtkUp,
    chanceTwicePlayCard,
    permAtkUp,
    lesserRage,
    immolation,
    rejuvenation,
    corpseExplosion,
    ignore,
    stunned,
    fixedBlockAmt,
    barrier,
    dmgResist,
    tunnelVision,
    cursed,
};

/// A second rule, which acts when the owner is hit, when it dies or when the status expires.
enum class innateStatusType {
    none,
    slimeSplit,
    explodeOnDeath,
    leader,
    inspireCourage,
    lesserRage,
    sleeping,
    deathAfterRounds,
    dmgRtrn,
    barrier,
    missingHpAsPctDmg,
    pheonixResurrection,
    pheonixEgg,
    comboBreaker,
};

struct StatusEffect;
using StatusList = std::vector<StatusEffect*>;

/// The definition of a buff or debuff. Percentages are plain numbers: 10 is a tenth.
struct StatusEffect {
    /// The row of its title and description.
    int ID = 0;
    bool isDebuff = false;
    /// Instances with the same name share one stack count.
    std::string statusName;
    const Sprite* sprite = nullptr;
    statusType status = statusType::ignore;
    float pctChanceToOccur = 0;
    /// Its strength; a flat amount for `fixedBlockAmt`.
    float pctStatus = 0;
    int duration = 0;
    int dmgPerTurn = 0;
    int healPerTurn = 0;
    bool dmgEnemiesPerTurn = false;
    int barrierBlockAmt = 0;
    bool barrierRenews = false;
    /// The damage of `immolation` for each point of its owner's agility.
    float attributeMultiplierForDmg = 0;
    bool dmgAsPercentMaxHP = false;
    float dmgBuffAmt = 0;
    bool highestAttributeAsDmg = false;
    /// Wins over `highestAttributeAsDmg`.
    bool lowestAttributeAsDmg = false;
    innateStatusType innateStatus = innateStatusType::none;
    const Prefab* vfx = nullptr;
    const Sound* sfxForStatus = nullptr;
    /// What a weapon's debuff puts on the target.
    const StatusEffect* statusFromWpn = nullptr;
    StatusList createAdditionalStatus;

    void read(Fields& fields);
};

} // namespace vell
