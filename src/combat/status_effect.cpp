/*
 * Fills a status definition from named fields; the ID and the name are required.
 */
#include "combat/status_effect.h"

#include "engine/storage/resources.h"

namespace vell {

void StatusEffect::read(Fields& fields) {
    fields.require("ID", ID);
    // StatusEffects counts stacks under this name, so definitions that share it also share a
    // count.
    fields.require("statusName", statusName);
    // Decides whether the status loses turns in the debuff pass or the buff pass of the countdown.
    fields.read("isDebuff", isDebuff);
    fields.read("sprite", sprite);
    fields.read("status", status);
    fields.read("pctChanceToOccur", pctChanceToOccur);
    fields.read("pctStatus", pctStatus);
    fields.read("duration", duration);
    fields.read("dmgPerTurn", dmgPerTurn);
    fields.read("healPerTurn", healPerTurn);
    // The countdown acts on this only together with the immolation status.
    fields.read("dmgEnemiesPerTurn", dmgEnemiesPerTurn);
    fields.read("barrierBlockAmt", barrierBlockAmt);
    fields.read("barrierRenews", barrierRenews);
    fields.read("attributeMultiplierForDmg", attributeMultiplierForDmg);
    fields.read("dmgAsPercentMaxHP", dmgAsPercentMaxHP);
    fields.read("dmgBuffAmt", dmgBuffAmt);
    fields.read("highestAttributeAsDmg", highestAttributeAsDmg);
    fields.read("lowestAttributeAsDmg", lowestAttributeAsDmg);
    fields.read("innateStatus", innateStatus);
    fields.read("vfx", vfx);
    fields.read("sfxForStatus", sfxForStatus);
    fields.read("statusFromWpn", statusFromWpn);
    fields.read("createAdditionalStatus", createAdditionalStatus);
}

} // namespace vell
