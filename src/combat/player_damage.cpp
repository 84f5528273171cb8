/*
 * Carries a hit from its raw amount to lost hit points and everything it provokes. The defences
 * reduce the amount first, neighbours then get their splash, and the rounded rest is shown and
 * subtracted. Unless the hit came from a status, the unit's own statuses react next, and the death
 * check comes last. Reactions may call back into `takeDamage` for this or another unit, so loops
 * over statuses and units work on copies and returned damage is guarded by a flag.
 */
#include "combat/player.h"

#include "combat/effects.h"
#include "combat/enemy_manager.h"
#include "combat/notices.h"
#include "combat/screen_shake.h"
#include "combat/status_effects.h"
#include "run/owned_artifacts.h"
#include "services/localization.h"
#include "services/percent_roll.h"
#include "services/sound_manager.h"

#include <utility>

namespace vell {
namespace {

constexpr int kManaPerHitTaken = 2;
constexpr float kIllusionFrailty = 4;
constexpr int kEnemyComboLimit = 6;
constexpr int kPartyComboLimit = 3;
// A percentage, applied as each further `manaCostReduc` joins the first.
constexpr float kMostManaReduction = 80;

/// A lighter hit shows only its number.
constexpr float kHurtThreshold = 3;
constexpr float kFriendShake = 0.15f;
constexpr float kEnemyShake = 0.1f;
constexpr float kShakeTime = 0.25f;
constexpr Vec3 kBloodOffset{0, 0.65f, 0};

// These statuses are summed when a unit holds several. A type that is neither here nor
// `manaCostReduc` counts as 0 in `PlayersDmgRedFromBuffs`, so a new one needs an entry.
bool addsUp(statusType status) {
    using enum statusType;
    return contains(
        std::array{reducePhysicalResis, physicalResis, magicalResis, immolation, fixedBlockAmt, dmgResist},
        status);
}

/// Damage is rounded up, so the percentages are added before they become a fraction: otherwise 30 % off 10
/// could come to a hair over 7.
float changedByPercent(float amount, float percent) {
    return percent == 0 ? amount : amount * (100 + percent) / 100;
}

} // namespace

void Player::takeDamage(float dmgTaken, bool isPhysical, bool pure, bool crit, float splashPct,
                        Color colorText, bool fromStatusEffect) {
    // Nothing at all happens for such an amount: no mana, no counted hit and no reaction.
    if (dmgTaken <= 0) return;
    if (isHero() && heroOwns(artifactType::manaWhenHit)) {
        // Paid before the defences are worked out, so a fully blocked hit pays too. Two copies
        // give 4 mana, and no maximum is applied here.
        playersMana += kManaPerHitTaken * heroArtifactCount(artifactType::manaWhenHit);
        UpdateManaBar();
    }

    // Call this once per hit, since it counts the hit and drains barriers.
    float damage = calculateDmg(dmgTaken, isPhysical, pure);
    // Splash is taken after the defences but before an illusion's fourfold damage: 20 left at 0.5
    // sends 10 to each neighbour, who applies its own defences.
    if (splashPct > 0) splashDmgTaken(damage * splashPct, isPhysical);
    if (isIllusion) damage *= kIllusionFrailty;

    const int points = ceilToInt(damage);
    if (crit) {
        showText(fmt::format("<i>{}{}</i>", translated(notice::kCritical, langugeType::MISC), points),
                 colors::kGrey);
    } else {
        showText(std::to_string(points), colorText);
    }
    playersHp -= points;
    UpdateHpBar();
    // The unrounded damage decides, so 2.5 costs 3 hit points but plays no hurt animation.
    if (damage >= kHurtThreshold) showHurt(crit);

    // Reactions run before the death check, so even a killing blow is returned to its attacker.
    // Status damage skips them.
    if (!fromStatusEffect) {
        innateStatusEffectOnHit(damage);
        statusEffectOnHit();
    }
    checkIsDead();
}

void Player::takeStatusDamage(float dmgTaken, bool crit) {
    takeDamage(dmgTaken, false, true, crit, 0, colors::kRed, true);
}

void Player::takeMagicalDamage(float dmgTaken) {
    takeDamage(dmgTaken, false, false, false, 0, colors::kRed, false);
}

void Player::showHurt(bool crit) {
    hurtAnim();
    RunData::soundManager->playSfx(unit->getHitSounds);
    if (RunData::screenShake)
        RunData::screenShake->shakeScreen(isPlainEnemy() ? kEnemyShake : kFriendShake, kShakeTime);
    if (const Ref<EnemyManager> enemies = RunData::enemyMngr; enemies && isPlainEnemy())
        createVFX(crit ? enemies->directionalBlood : enemies->bloodExplosion, position() + kBloodOffset);
}

float Player::calculateDmg(float dmgTaken, bool isPhysical, bool pure) {
    // Counted before the combo test and for pure hits as well, so an enemy's sixth hit is already
    // the first that its combo breaker stops.
    ++hitCounter;
    const float exposure = PlayersDmgRedFromBuffs(statusType::reducePhysicalResis);
    // Exposure still raises pure damage: 20 with 25 % becomes 25.
    if (pure) return changedByPercent(dmgTaken, exposure);

    float resistance = dmgResistance + PlayersDmgRedFromBuffs(statusType::dmgResist);
    // Exposure works against physical resistance only: 10 general plus 20 physical less 5 exposure
    // is 25, which turns 40 into 30.
    resistance += isPhysical ? physResistance + PlayersDmgRedFromBuffs(statusType::physicalResis) - exposure
                             : mgcResitance + PlayersDmgRedFromBuffs(statusType::magicalResis);

    float damage = comboBreakerHolds() ? 0 : changedByPercent(dmgTaken, -resistance);
    // Resistance above 100 makes the damage negative, so the floor of 0 also keeps a hit from
    // healing. Block comes before barriers: 30 less 4 block is 26, and a barrier of 20 lets 6
    // through.
    damage = std::max(0.0f, damage - PlayersDmgRedFromBuffs(statusType::fixedBlockAmt));
    damage = PlayersDmgRedFromBarrier(statusType::barrier, damage);
    if (const Ref<StatusEffects> statuses = GetStatusEffects()) statuses->updateBarrierStatusAmt();
    return damage;
}

bool Player::comboBreakerHolds() const {
    // The limit follows `enemy` alone, so a converted enemy keeps the higher one.
    return hitCounter >= (enemy ? kEnemyComboLimit : kPartyComboLimit) &&
           checkHasInnateStatusEffect(innateStatusType::comboBreaker);
}

float Player::PlayersDmgRedFromBuffs(statusType status) const {
    const bool compounds = status == statusType::manaCostReduc;
    if (!compounds && !addsUp(status)) return 0;

    float total = 0;
    bool first = true;
    for (const Ref<StatusEffectHolder> holder : statusHolders()) {
        const StatusEffect& effect = *holder->statusEffect;
        if (effect.status != status) continue;
        if (compounds && !first) {
            // Each further reduction grows the total by its own percentage: 20 followed by 50
            // gives 30, not 70.
            total = std::min(changedByPercent(total, effect.pctStatus), kMostManaReduction);
            logInfo("Total mana red is {}", total / 100);
        } else {
            total += effect.pctStatus;
        }
        first = false;
    }
    return total;
}

float Player::PlayersDmgRedFromBarrier(statusType status, float damage) {
    if (status != statusType::barrier) return damage;
    for (const Ref<StatusEffectHolder> holder : statusHolders()) {
        if (holder->statusEffect->status != status || holder->barrierAmt <= 0) continue;
        const float absorbed = std::min(damage, static_cast<float>(holder->barrierAmt));
        // Barriers drain in the order they were applied: 12 damage empties one of 5 and leaves 3
        // in one of 10. A fraction costs a whole point, yet the amount never drops below 0,
        // because what is absorbed is at most the whole number left.
        holder->barrierAmt -= ceilToInt(absorbed);
        damage -= absorbed;
    }
    return damage;
}

void Player::splashDmgTaken(float dmg, bool isPhysical) {
    for (const Ref<Player> neighbour : livingSide()) {
        // Passing a splash of 0 keeps neighbours from splashing back without end.
        if (neighbour != this) neighbour->takeDamage(dmg, isPhysical, false, false, 0, colors::kRed, false);
    }
}

void Player::innateStatusEffectOnHit(float dmgTaken) {
    for (const Ref<StatusEffectHolder> holder : statusHolders()) {
        // The list is a copy, and an earlier reaction may have removed a holder before its turn.
        if (!holder) continue;
        const StatusEffect& effect = *holder->statusEffect;
        switch (effect.innateStatus) {
        case innateStatusType::dmgRtrn: returnDamage(effect.pctStatus * dmgTaken / 100); break;
        case innateStatusType::sleeping:
            logInfo("removing sleep");
            // The status is only marked as run out here; the holder itself is not removed.
            holder->numTurnsOfEffect = 0;
            enableSleep(false);
            break;
        case innateStatusType::lesserRage:
            logInfo("has lesser range status");
            if (effect.pctChanceToOccur > rollPercent()) receiveAdditionalStatuses(effect);
            break;
        default: break;
        }
    }
}

void Player::returnDamage(float amount) {
    if (takingReturnedDamage_) return;
    logInfo("dmg rtrn");
    const Ref<Player> attacker = lastAttacker;
    if (!attacker) return;
    // While the flag is set, an attacker that also returns damage sends nothing back, which ends
    // the exchange after one step. The earlier value is restored so that a nested call does not
    // clear the flag too soon.
    const bool wasTaking = std::exchange(attacker->takingReturnedDamage_, true);
    attacker->takeDamage(amount, true, false, false, 0, colors::kRed, false);
    attacker->takingReturnedDamage_ = wasTaking;
}

void Player::statusEffectOnHit() {
    for (const Ref<StatusEffectHolder> holder : statusHolders()) {
        const StatusEffect& effect = *holder->statusEffect;
        if (effect.status != statusType::dmgResist) continue;
        receiveAdditionalStatuses(effect);
        createVFX(effect.vfx, position());
        // Only the first `dmgResist` status reacts, however many the unit holds.
        return;
    }
}

void Player::receiveAdditionalStatuses(const StatusEffect& source) {
    for (const StatusEffect* effect : source.createAdditionalStatus)
        addStatusEffect(effect, effect->duration, 0, 0);
}

} // namespace vell
