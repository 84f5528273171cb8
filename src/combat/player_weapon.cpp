/*
 * Lets worn gear and lifesteal statuses act when a unit hits. checkWpnBuffEffects walks the gear
 * of a party member and rolls separately for each buff and spell tile; buffs become statuses or
 * act at once, and spells go out through the unit's castFromWpn card. checkPlayersSkillBuffEffect
 * handles lifesteal already on the unit, without a roll. Both ways of stealing life end in
 * stealLife, which heals the attacker.
 */
#include "combat/player.h"

#include "combat/effects.h"
#include "combat/notices.h"
#include "combat/status_effects.h"
#include "combat/surroundings.h"
#include "run/gear.h"
#include "services/percent_roll.h"
#include "tiles/executable_skill_tile.h"
#include "tiles/item.h"
#include "tiles/skill_tile.h"

namespace vell {
namespace {

/// A weapon buff with exactly this chance is not handed out as a status but acts by its type.
constexpr float kAlways = 100;
constexpr float kCurseDamage = 1;

bool stealsLife(const StatusEffect& effect, HitType type) {
    return (effect.status == statusType::atkLifesteal && type.physical) ||
           (effect.status == statusType::magLifesteal && type.magical);
}

} // namespace

void Player::checkWpnBuffEffects(Ref<Player> victim, float dmgAmt, bool fromWpn, bool castOnSelf,
                                 HitType type) {
    const int partyIndex = findIndexInParty();
    if (partyIndex == kNotInParty || castOnSelf) return;
    for (const Ref<Gear> gear : gearWornAt(partyIndex)) {
        for (const StatusEffect* buff : gear->equipmentBuffs) rollWeaponBuff(victim, buff, dmgAmt, type);
        // A hit that itself came from a weapon still rolls buffs but no spells, which keeps weapon
        // spells from setting each other off.
        if (!fromWpn && !gear->equipmentTiles.empty()) rollWeaponSpells(gear->equipmentTiles);
    }
}

void Player::rollWeaponBuff(Ref<Player> victim, const StatusEffect* buff, float dmgAmt, HitType type) {
    const int roll = rollPercent();
    if (buff->pctChanceToOccur == kAlways) {
        doWpnBuffEffect(victim, buff, dmgAmt, type);
    } else if (buff->pctChanceToOccur >= roll) {
        // A debuff gives the victim its statusFromWpn, or nothing when that is null, while a buff
        // goes to the wielder. A chance of 30 succeeds on rolls up to 30.
        const StatusEffect* given = buff->isDebuff ? buff->statusFromWpn : buff;
        if (given) inflictStatus(buff->isDebuff ? victim : this, given, given->duration);
    }
}

void Player::rollWeaponSpells(const std::vector<SkillTile*>& spells) {
    logInfo("tiles greater than 0");
    for (SkillTile* spell : spells) {
        logInfo("rand num adding stts ef");
        if (spell->pctChanceToCast < rollPercent()) continue;
        logInfo("cast spell from WPN!");
        castSpellFromWpn(spell);
    }
}

void Player::doWpnBuffEffect(Ref<Player> victim, const StatusEffect* buff, float dmgAmt, HitType type) {
    using enum statusType;
    // These four are stored on the victim as statuses; the types below act at once and leave none
    // behind.
    if (contains(std::array{atkCharge, burn, ice, poisoned}, buff->status)) {
        inflictStatus(victim, buff, buff->duration);
    } else if (stealsLife(*buff, type)) {
        logInfo("atk lifesteal on wpn");
        stealLife(victim, *buff, dmgAmt, type);
    } else if (buff->status == cursed) {
        // The curse hurts the wielder, not the victim of the hit.
        takeStatusDamage(kCurseDamage);
        createVFX(buff->vfx, position());
    }
}

void Player::castSpellFromWpn(SkillTile* skill) {
    logInfo("running a skill from a wpn");
    if (!castFromWpn) {
        logInfo("you did not assign a cast from wpn for this unit {}", object()->name);
        return;
    }
    // Aims at the unit's stored target rather than at the victim of the hit, and gives up if that
    // unit is no longer alive.
    const Ref<Player> victim = target ? target->get<Player>() : nullptr;
    if (!victim || !victim->isAlive) return;

    // The skill goes in before readyCard calls init(), so the card is prepared for this spell.
    castFromWpn->skill = skill;
    const Ref<ExecutableSkillTile> card = readyCard(castFromWpn);
    card->fromWpn = true;
    start(card->runSkillPlayer(this, victim, kNoGridSlot, false));
    showNotice(notice::kWeaponSpell);
}

void Player::checkPlayersSkillBuffEffect(Ref<Player> victim, float dmgAmt, HitType type) {
    if (enemy) return;
    for (const Ref<StatusEffectHolder> holder : statusHolders()) {
        if (!holder || !stealsLife(*holder->statusEffect, type)) continue;
        const StatusEffect& effect = *holder->statusEffect;
        logInfo("{} LIFESTEAL heal from buff", effect.status == statusType::magLifesteal ? "MAG" : "ATK");
        stealLife(victim, effect, dmgAmt, type);
    }
}

/// Asking what the hit would take counts as a hit of its own, and wears the victim's barriers down.
void Player::stealLife(Ref<Player> victim, const StatusEffect& effect, float dmgAmt, HitType type) {
    // 20 percent of a hit worth 42 is 8.4, which heal rounds up to 9 and caps at playerHpMax.
    heal(effect.pctStatus * victim->calculateDmg(dmgAmt, type.physical, type.pure) / 100);
    createVFX(effect.vfx, position());
}

} // namespace vell
