/*
 * Carries one hit from caster to target and settles it on landing. setDestination copies what the
 * hit needs from the tile and starts the flight, onUpdate moves it, and dealDmg then runs once:
 * critical roll, statuses, damage, effects of weapon and skills, the strike itself and last the
 * abilities. The setters for type, statuses and abilities only store their values, so they must be
 * called before the hit lands.
 */
#include "combat/projectile.h"

#include "combat/effects.h"
#include "combat/friendly_manager.h"
#include "combat/surroundings.h"
#include "combat/turn_mngr.h"
#include "run/top_bar.h"
#include "services/percent_roll.h"
#include "tiles/executable_skill_tile.h"
#include "tiles/skill_tile.h"

namespace vell {
namespace {

struct HitStopLength {
    float normal;
    float critical;
};

constexpr HitStopLength kSingleHitStop{0.08f, 0.1f};
constexpr HitStopLength kFlurryHitStop{0.03f, 0.04f};
constexpr float kCriticalFactor = 2;
/// Enemies reach their full damage in this round of a fight.
constexpr int kFullStrengthRound = 3;

} // namespace

void Projectile::setType(bool physical, bool magical, bool projectile, bool pure) {
    spellTypeRefs = {.physical = physical, .magical = magical, .pure = pure, .projectile = projectile};
}

void Projectile::setStatusEff(StatusList statuses, int extraTurns) {
    refStatusEffect = std::move(statuses);
    refStatusTime = extraTurns;
}

void Projectile::setDestination(Vec3 from, Vec3 to, bool isInstant, Ref<Player> caster, Ref<Player> target,
                                bool fromWpn, Ref<ExecutableSkillTile> tile) {
    startingPos = from;
    endingPos = to;
    instantTransfer = isInstant;
    casterRef = caster;
    targetRef = target;
    refFromWpn = fromWpn;
    execSkillTileRef = tile;
    fxRef = tile->skillReference->hitFX;
    splashPctRef = tile->splashPct;
    stealsMana = tile->stealsMana;
    moveProjectile = true;
    inFlight_ = Queue::beginActivity();
}

void Projectile::onUpdate() {
    if (!moveProjectile) return;
    // Progress grows with time, not distance, so a flight at speed 5 takes 0.2 seconds however far
    // the target is.
    totalTime += deltaTime() * projSpeed;
    object()->setPosition(blend(startingPos, endingPos, totalTime));
    if (!instantTransfer && totalTime < 1) return;

    moveProjectile = false;
    // Moved into a local so that the activity lasts through the damage and the effect below and is
    // given up when this function returns.
    const Queue::Activity landing = std::move(inFlight_);
    dealDmg();
    if (!instantTransfer) createVFX(fxRef, endingPos);
}

void Projectile::dealDmg() {
    const Ref<ExecutableSkillTile> tile = execSkillTileRef;
    if (!tile || !tile->player || !casterRef || !targetRef) return;

    // The roll comes first because the hit stop, the damage and the strike below all depend on
    // didCrit.
    if (rollPercent() < casterRef->determineCrit()) {
        didCrit = true;
        logInfo("Critical hit!");
    }
    // Statuses go on before the damage is calculated, so the calculation meets the target with
    // them already applied.
    applyStatuses();

    const float amount = tile->calculateDmgFromCards(targetRef);
    stopTime(amount);
    if (stealsMana) {
        logInfo("steals mana via a spell?");
        // Mana moves by the plain amount, before the critical factor and any halving: a critical
        // hit of 10 shifts 10 mana while its damage is 20.
        targetRef->removeMana(amount);
        casterRef->gainMana(amount);
    }

    const float damage = didCrit ? amount * kCriticalFactor : amount;
    // Both calls get the damage with the critical factor but without the halving and the
    // early-round reduction, which count for the strike alone.
    casterRef->checkWpnBuffEffects(targetRef, damage, refFromWpn, tile->castOnSelf, spellTypeRefs);
    casterRef->checkPlayersSkillBuffEffect(targetRef, damage, spellTypeRefs);

    // Taken outside the condition below because the call also uses up the tile's halving, which
    // has to happen for a healing tile too.
    const float factor = takeHalfFactor();
    // An enemy's critical hit of 30 in round 1, halved, goes 30, 60, 20 and strikes for 10. A tile
    // with base healing does not strike.
    if (tile->baseHealingAmt == 0) strike(factor * softenEarlyTurns(damage));
    // Read after the strike, so that a kill by this very hit counts.
    if (tile->givesAmtDmgPerKill > 0 && !targetRef->isAlive)
        tile->damageGainedFromKills += tile->givesAmtDmgPerKill;

    // An ability releases the queue when it ends.
    if (!castAbilities() && casterRef->isHero() && tile->tempNumAtkTimes <= 0) holdQueue(false);
}

void Projectile::applyStatuses() {
    // The list shrinks to the picked status before anyone receives it, so the target and its
    // neighbours get the same one.
    if (execSkillTileRef->applyRandomStatus && !refStatusEffect.empty())
        refStatusEffect = {rng().pick(refStatusEffect)};
    casterRef->checkAddStatusEffect(targetRef, refStatusEffect, refStatusTime);
    if (splashPctRef <= 0) return;
    for (const Ref<Player> neighbour : targetRef->livingSide()) {
        if (neighbour != targetRef)
            casterRef->checkAddStatusEffect(neighbour, refStatusEffect, refStatusTime);
    }
}

void Projectile::stopTime(float amount) const {
    // Time stops only for a hit that has a positive amount and lands on a unit outside the
    // friendly list.
    if (amount <= 0 || contains(RunData::friendMngr->listOfFriendly, targetRef)) return;
    const HitStopLength length = execSkillTileRef->numAttackTimes > 1 ? kFlurryHitStop : kSingleHitStop;
    requestHitStop(didCrit ? length.critical : length.normal);
}

/// Only the first hit of a halved play is halved.
float Projectile::takeHalfFactor() {
    if (!execSkillTileRef->doHalf) return 1;
    logInfo("do half is 1/2 dmg");
    // Cleared before the mana cost is worked out again, so that the new cost is that of an
    // unhalved play.
    execSkillTileRef->doHalf = false;
    execSkillTileRef->calcManaCost();
    return 0.5f;
}

// The turn count starts one below the round, so a plain enemy's 30 damage becomes 10 at count 0,
// 20 at count 1 and stays 30 from count 2 on.
float Projectile::softenEarlyTurns(float damage) const {
    const int round = RunData::turnMngr->turnCount + 1;
    return casterRef->isPlainEnemy() && round < kFullStrengthRound ? damage * round / kFullStrengthRound
                                                                   : damage;
}

void Projectile::strike(float damage) {
    // Set before the damage, so that whatever the damage triggers already finds the attacker
    // recorded.
    targetRef->setLastAttacker(casterRef);
    targetRef->takeDamage(damage, spellTypeRefs.physical, spellTypeRefs.pure, didCrit, splashPctRef,
                          colors::kRed, false);
    if (!execSkillTileRef->stealsGold || !targetRef->isHero()) return;
    const int gold = floorToInt(damage);
    RunData::topBar->updatePlayerGold(gold);
    targetRef->showText(fmt::format("-{}Gold", gold), colors::kYellow);
    logInfo("have gold stolen sfx here");
}

// Each ability rolls on its own, so one hit may cast several or none. The result tells dealDmg
// whether it may release the queue itself.
bool Projectile::castAbilities() {
    bool anyCast = false;
    for (const AbilityOnCastDefinition* ability : abilities) {
        if (rollPercent() > ability->castChance) continue;
        AbilityOnCast::cast(*ability, casterRef, targetRef);
        anyCast = true;
    }
    return anyCast;
}

} // namespace vell
