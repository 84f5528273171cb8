/*
 * Puts buffs and debuffs on units, counts and clears them, and reports what they do. Skill effects
 * enter through checkAddStatusEffect, which sifts them; inflictStatus then works out damage and
 * crit chance from the unit causing the status, and addStatusEffect stores the result on the
 * victim. The statuses are reached through the bars, so a unit without barMaker or BuffBar has
 * none and accepts none. Sleep and stun also drive markers above the unit, which are created on
 * first need.
 */
#include "combat/player.h"

#include "combat/enemy_manager.h"
#include "combat/notices.h"
#include "combat/players_bars.h"
#include "combat/status_effects.h"
#include "combat/surroundings.h"
#include "engine/scene/prefab.h"
#include "run/owned_artifacts.h"
#include "services/localization.h"
#include "services/percent_roll.h"

#include <algorithm>

namespace vell {
namespace {

/// The highest roll on which `chanceForBuffTime` lengthens a buff.
constexpr int kExtraBuffTurnRoll = 20;
/// More turns than any status that can be cleared lasts.
constexpr int kAllTurns = 999;
constexpr Vec3 kMarkerOffset{0, 2, 0};

Ref<Object> makeMarker(const Prefab* look, Vec3 position) {
    if (!look) return nullptr;
    const Ref<Object> marker = look->instantiateAt(position);
    marker->setActive(false);
    return marker;
}

} // namespace

Ref<StatusEffects> Player::GetStatusEffects() const {
    return barMaker && barMaker->BuffBar ? barMaker->BuffBar->get<StatusEffects>() : nullptr;
}

// Hands out a copy of the list, so statuses may come or go while a caller loops over it.
std::vector<Ref<StatusEffectHolder>> Player::statusHolders() const {
    const Ref<StatusEffects> statuses = GetStatusEffects();
    if (!statuses) return {};
    return statuses->statusEffectsList;
}

void Player::checkAddStatusEffect(Ref<Player> victim, const StatusList& effects, int addEffTime) {
    for (const StatusEffect* effect : effects) {
        // Room is checked before resistance, so a victim without room makes no resistance roll and
        // shows no text.
        if (!victim->hasRoomForStatus(*effect)) continue;
        if (effect->isDebuff && checkResistStatusEff(victim)) continue;
        int extraTurns = std::max(addEffTime, 0);
        // Only a buff that got no extra turns from the caller is rolled for: a duration of 3
        // becomes 3 or 4, while an addEffTime of 2 makes it 5 without a roll.
        if (extraTurns == 0 && !effect->isDebuff) extraTurns = rollExtraBuffTurns(victim);
        inflictStatus(victim, effect, effect->duration + extraTurns);
    }
}

int Player::rollExtraBuffTurns(Ref<Player> victim) {
    if (!victim->isHero()) {
        logInfo("Target is not player and not self!");
        return 0;
    }
    if (!heroOwns(startingArtifactType::chanceForBuffTime)) return 0;
    logInfo("checking to incr duration by 1 ");
    // A roll of 20 still wins the turn, 21 does not.
    if (rollPercent() > kExtraBuffTurnRoll) return 0;
    showNotice(notice::kExtraBuffTurn);
    logInfo("***************incr duration by 1 !!");
    return 1;
}

bool Player::checkResistStatusEff(Ref<Player> victim) {
    // A tie resists: a chance of 15 holds against a roll of 15 but not against 16.
    if (victim->stsResitChance < rollPercent()) return false;
    victim->dmgText(translated(notice::kResisted, langugeType::MISC), victim->position(), colors::kYellow);
    return true;
}

bool Player::inflictStatus(Ref<Player> victim, const StatusEffect* effect, int duration) {
    if (!victim->hasRoomForStatus(*effect)) return false;
    // Damage and crit chance come from the unit that inflicts the status, so both are worked out
    // here and handed over as plain numbers.
    const int damage = getStatusDmg(effect);
    return victim->addStatusEffect(effect, duration, damage, getStatusCritChance());
}

bool Player::hasRoomForStatus(const StatusEffect& effect) const {
    const Ref<StatusEffects> statuses = GetStatusEffects();
    return statuses && statuses->hasRoomFor(effect);
}

bool Player::addStatusEffect(const StatusEffect* effect, int duration, int dmg, int crit) {
    if (!hasRoomForStatus(*effect)) return false;
    // The check above has also established that GetStatusEffects is not null.
    GetStatusEffects()->createAndAddStatusEffect(effect, duration, dmg, crit);
    if (effect->status == statusType::poisoned && !isHero())
        grantArtifactStatuses(artifactType::barrierForPoison);
    if (effect->innateStatus == innateStatusType::sleeping) enableSleep(true);
    if (effect->status == statusType::stunned) enableStunned(true);
    return true;
}

int Player::getStatusDmg(const StatusEffect* statEff) const {
    // lowestAttributeAsDmg wins when both flags are set; the fixed dmgPerTurn applies only when
    // neither is.
    if (statEff->lowestAttributeAsDmg) return getLowestAttribueValue();
    return statEff->highestAttributeAsDmg ? getHighestAttributeValue() : statEff->dmgPerTurn;
}

int Player::getStatusCritChance() const {
    if (std::ranges::count(unit->listOfArtifacts, artifactType::bloodWeakness, &Artifact::_artifactType) == 0)
        return 0;
    const int chance = static_cast<int>(critChance);
    logInfo("crit chance for the blood weakness is {}", chance);
    return chance;
}

void Player::checkInnateStatusEffect() {
    // Goes straight to inflictStatus, so the unit makes no resistance roll against its own innate
    // effects.
    for (const StatusEffect* effect : unit->innateAbilities) inflictStatus(this, effect, effect->duration);
}

int Player::GetTotalStatusEffects(bool isDebuffs) const {
    const Ref<StatusEffects> statuses = GetStatusEffects();
    const int count = statuses ? statuses->getAmtAllStatus(isDebuffs) : 0;
    if (isDebuffs) logInfo("amt of debuff is {}", count);
    return count;
}

int Player::getMissChanceFromDebuffs() const {
    int chance = 0;
    for (const Ref<StatusEffectHolder> holder : statusHolders()) {
        const StatusEffect& effect = *holder->statusEffect;
        // Several ice statuses add up, each cut to a whole number first: 12.5 twice gives 24.
        if (effect.status == statusType::ice) chance += static_cast<int>(effect.pctStatus);
    }
    return chance;
}

bool Player::checkSpecificStatusEff(statusType status) const {
    const Ref<StatusEffects> statuses = GetStatusEffects();
    return statuses && statuses->GetAmtStatusType(status) > 0;
}

bool Player::checkHasInnateStatusEffect(innateStatusType status) const {
    return std::ranges::any_of(statusHolders(), [status](Ref<StatusEffectHolder> holder) {
        return holder->statusEffect->innateStatus == status;
    });
}

bool Player::isSleeping() {
    const bool sleeps = checkHasInnateStatusEffect(innateStatusType::sleeping);
    // Asking also switches the marker on; a false answer does not switch it off.
    if (sleeps) enableSleep(true);
    return sleeps;
}

bool Player::isStunned() {
    const bool stunned = checkSpecificStatusEff(statusType::stunned);
    if (stunned) enableStunned(true);
    return stunned;
}

void Player::ClearStatusBuffs() {
    if (const Ref<StatusEffects> statuses = GetStatusEffects())
        statuses->decreaseDurationOfStatus(kAllTurns, false);
}

void Player::ClearStatusDebuffs() {
    if (const Ref<StatusEffects> statuses = GetStatusEffects())
        statuses->decreaseDurationOfStatus(kAllTurns, true);
}

void Player::enableSleep(bool on) {
    assignFX();
    // For a dead unit the marker goes off even when on is true.
    if (sleepingFx) sleepingFx->setActive(on && isAlive);
}

void Player::enableStunned(bool on) {
    assignFX();
    if (stunnedFx) stunnedFx->setActive(on && isAlive);
}

void Player::assignFX() {
    const Ref<EnemyManager> enemies = RunData::enemyMngr;
    if (!enemies) return;
    // Made once and then reused, placed where the unit stands at that moment. While there is no
    // enemy manager no marker is made, and later calls try again.
    if (!sleepingFx) sleepingFx = makeMarker(enemies->sleepingFx, position() + kMarkerOffset);
    if (!stunnedFx) stunnedFx = makeMarker(enemies->stunnedFx, position() + kMarkerOffset);
}

} // namespace vell
