/*
 * Runs the statuses of one unit from two linked records: a list with a holder for each applied
 * instance, and a stack count for each name. Adding and removing must change both, after which
 * updateAmountStatus redraws the icons. Damage and healing per turn go by name, while turns run
 * out instance by instance. The owner and the bar that parents the icons must be set before any
 * status is applied.
 */
#include "combat/status_effects.h"

#include "combat/effects.h"
#include "combat/enemy_manager.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "run/owned_artifacts.h"
#include "services/percent_roll.h"
#include "tiles/tip.h"

#include <algorithm>
#include <array>
#include <string>

namespace vell {
namespace {

constexpr int kExtraDamagePerArtifact = 2;
constexpr float kHatchingDamage = 999;

// Shared by the countdown text and the expiry, so that a converted enemy neither shows the
// countdown nor splits.
bool splitsAtExpiry(const StatusEffect& effect, const Player& owner) {
    return effect.innateStatus == innateStatusType::slimeSplit && !owner.isConvertedEnemy;
}

bool showsCountdown(const StatusEffect& effect, const Player& owner) {
    using enum innateStatusType;
    return splitsAtExpiry(effect, owner) ||
           contains(std::array{sleeping, deathAfterRounds, pheonixEgg}, effect.innateStatus);
}

/// An icon has room for three digits and a letter: from 1,000 on a count is shown in thousands, from a
/// million on in millions, and so on.
std::string shortCount(int count) {
    constexpr int kStep = 1000;
    constexpr std::array kUnits{"", "k", "M", "B"};
    std::size_t unit = 0;
    // Whole division drops the remainder, so 999 stays 999 and 1,999 becomes 1k. The loop stops at
    // the last unit, whatever is left.
    for (; count >= kStep && unit + 1 < kUnits.size(); ++unit) count /= kStep;
    return std::to_string(count) + kUnits[unit];
}

} // namespace

void StatusEffectHolder::updateText(int stacks) {
    if (amtTxt) amtTxt->text = shortCount(stacks);
}

void StatusEffectHolder::updateBarrierText(int points) {
    if (barrierTxt) barrierTxt->text = points > 0 ? shortCount(points) : "";
}

void StatusEffectHolder::onPointerEnter(const PointerEvent&) {
    if (!showTip || !RunData::tip) return;
    RunData::tip->Activate(nullptr, nullptr, statusEffect, nullptr, false);
    tipShown_ = true;
}

// Closes the tooltip only if this icon opened it, so that an icon being disabled does not close
// one opened elsewhere.
void StatusEffectHolder::hideTip() {
    if (tipShown_) hideTooltip();
    tipShown_ = false;
}

Ref<Player> StatusEffects::owner() const {
    return ownerOfBar->get<Player>();
}

// Adds a zero count for a new name. That may move the vector's storage, so do not keep the
// reference across another call.
int& StatusEffects::stacksOf(const std::string& statusName) {
    const auto entry = std::ranges::find(amtStatus, statusName, &StackCount::statusName);
    return entry != amtStatus.end() ? entry->count : amtStatus.emplace_back(StackCount{statusName}).count;
}

// A name not seen yet has room; a count of 998 still fits one more and 999 does not.
// createAndAddStatusEffect does not check this itself, so its caller has to.
bool StatusEffects::hasRoomFor(const StatusEffect& effect) const {
    const auto entry = std::ranges::find(amtStatus, effect.statusName, &StackCount::statusName);
    return entry == amtStatus.end() || entry->count < kMostStacks;
}

// Walks from the back because new holders are appended. Null is an ordinary result, since a name
// stays in amtStatus after its last stack has gone.
Ref<StatusEffectHolder> StatusEffects::newestNamed(const std::string& statusName) const {
    const auto found = std::find_if(statusEffectsList.rbegin(), statusEffectsList.rend(), [&](auto holder) {
        return holder->statusEffect->statusName == statusName;
    });
    return found == statusEffectsList.rend() ? nullptr : *found;
}

void StatusEffects::createAndAddStatusEffect(const StatusEffect* effect, int duration, int dmg,
                                             int critChance) {
    const Ref<StatusEffectHolder> holder =
        statusEffectPrefab->instantiate(deBuffBar)->get<StatusEffectHolder>();
    holder->statusEffect = effect;
    holder->numTurnsOfEffect = duration;
    holder->effectDamage = dmg;
    holder->critChance = critChance;
    holder->barrierAmt = effect->barrierBlockAmt;
    if (holder->icon) holder->icon->sprite = effect->sprite;
    statusEffectsList.push_back(holder);

    // Counted afresh from the list, so the new holder must already be in it.
    stacksOf(effect->statusName) =
        countWhere([effect](const StatusEffect& other) { return &other == effect; });
    updateAmountStatus();
}

// The holder is destroyed last because the lines above still need it. The icons are not redrawn
// here; callers do that once they have finished removing.
void StatusEffects::remove(Ref<StatusEffectHolder> holder) {
    --stacksOf(holder->statusEffect->statusName);
    std::erase(statusEffectsList, holder);
    holder->object()->destroyNow();
}

// Each name ticks once, with the newest holder's values times the stack count: three stacks whose
// newest deals 4 make one hit of 12.
void StatusEffects::takeDmgFromStatus() {
    const Ref<Player> unit = owner();
    std::vector<float> dealt;
    // By index, because a death may hand out statuses with new names.
    for (std::size_t index = 0; index < amtStatus.size(); ++index) {
        const Ref<StatusEffectHolder> holder = newestNamed(amtStatus[index].statusName);
        if (!holder) continue;
        const StatusEffect& effect = *holder->statusEffect;
        // Copied before any damage is dealt, because the damage may change the count or move the
        // vector.
        const int stacks = amtStatus[index].count;
        // For flat damage, dmgPerTurn only decides that the status ticks; the amount comes from
        // the holder's effectDamage.
        if (effect.dmgPerTurn != 0 || effect.dmgAsPercentMaxHP)
            dealt.push_back(dealTickDamage(*holder, stacks));
        if (effect.healPerTurn > 0) {
            createVFX(effect.vfx, unit->position());
            unit->heal(static_cast<float>(stacks * effect.healPerTurn));
        }
    }
    // Reactions to the hits wait until every name has ticked, so they do not interfere with the
    // walk above.
    for (const float damage : dealt) unit->innateStatusEffectOnHit(damage);
}

float StatusEffects::dealTickDamage(const StatusEffectHolder& holder, int stacks) {
    const Ref<Player> unit = owner();
    const StatusEffect& effect = *holder.statusEffect;
    float perStack = 0;
    bool crit = false;
    if (effect.dmgAsPercentMaxHP) {
        // With pctStatus 5 and 200 maximum hit points each stack deals 10, so three deal 30. This
        // kind neither crits nor gains from artifacts.
        perStack = effect.pctStatus * unit->playerHpMax / 100;
        logInfo("pct hp as dmg is: {}", perStack);
    } else {
        crit = rollPercent() < holder.critChance;
        // The artifacts add damage only when the suffering unit is an enemy. With effectDamage 4
        // and two artifacts a stack deals 8, three stacks 24, and a critical tick 48.
        const int artifacts = unit->enemy ? heroArtifactCount(artifactType::pDmgFromDebuff) : 0;
        perStack = static_cast<float>(holder.effectDamage + kExtraDamagePerArtifact * artifacts);
    }
    const float damage = perStack * stacks * (crit ? 2 : 1);
    createVFX(effect.vfx, unit->position());
    unit->takeStatusDamage(damage, crit);
    return damage;
}

void StatusEffects::decreaseDurationOfStatus(int dcrAmt, bool isDebuff) {
    const Ref<Player> unit = owner();
    // A copy, because expiry effects may change the list during the walk. Statuses added meanwhile
    // are not in it and so lose no turn in this pass.
    const std::vector<Ref<StatusEffectHolder>> newestFirst(statusEffectsList.rbegin(),
                                                           statusEffectsList.rend());
    for (const Ref<StatusEffectHolder> holder : newestFirst) {
        if (!holder || holder->statusEffect->isDebuff != isDebuff) continue;
        const StatusEffect& effect = *holder->statusEffect;
        // Kept in a local because the immolation on the next line may destroy the holder. It burns
        // before the expiry check, so a status also burns on its last turn.
        const int turnsLeft = holder->numTurnsOfEffect -= dcrAmt;
        if (effect.status == statusType::immolation && effect.dmgEnemiesPerTurn) immolate(effect);
        if (!holder) continue;

        if (turnsLeft < 1) {
            runExpiryEffect(effect);
            // Tested again because the expiry effect may already have removed the holder.
            if (holder) remove(holder);
        } else if (showsCountdown(effect, *unit)) {
            unit->showText(std::to_string(turnsLeft), colors::kGrey);
        }
    }
    updateRenewableBarrier();
}

void StatusEffects::immolate(const StatusEffect& effect) {
    const Ref<Player> unit = owner();
    const float damage = effect.attributeMultiplierForDmg * unit->getUnitTotalStat(statType::agility);
    for (const Ref<Player> victim : unit->livingOpponents()) {
        victim->takeMagicalDamage(damage);
        createVFX(effect.vfx, victim->position());
    }
}

// Takes the definition rather than the holder, because the damage dealt here may destroy the
// holder.
void StatusEffects::runExpiryEffect(const StatusEffect& effect) {
    const Ref<Player> unit = owner();
    switch (effect.innateStatus) {
    case innateStatusType::slimeSplit:
        if (!splitsAtExpiry(effect, *unit)) break;
        unit->takeStatusDamage(static_cast<float>(unit->playerHpMax));
        RunData::enemyMngr->spawnTemplate(enemyTemplate::kSplitSlime, effect.vfx);
        RunData::enemyMngr->spawnTemplate(enemyTemplate::kSplitSlime, effect.vfx);
        break;
    case innateStatusType::sleeping: unit->enableSleep(false); break;
    case innateStatusType::deathAfterRounds:
        unit->takeStatusDamage(static_cast<float>(unit->playerHpMax));
        break;
    case innateStatusType::pheonixEgg:
        unit->takeStatusDamage(kHatchingDamage);
        logInfo("spawning egg");
        RunData::enemyMngr->spawnTemplate(enemyTemplate::kPhoenix, effect.vfx);
        break;
    default: break;
    }
    // Stands outside the switch because it tests the other rule, so a status may have an innate
    // expiry effect and end a stun as well.
    if (effect.status == statusType::stunned) unit->enableStunned(false);
}

// Refills renewing barriers to their full amount, however little was used. Every countdown pass
// ends here, which also redraws the icons after its removals.
void StatusEffects::updateRenewableBarrier() {
    for (const Ref<StatusEffectHolder> holder : statusEffectsList) {
        if (holder->statusEffect->barrierRenews) holder->barrierAmt = holder->statusEffect->barrierBlockAmt;
    }
    updateAmountStatus();
}

void StatusEffects::updateBarrierStatusAmt() {
    // Walks a copy because remove erases from the list itself.
    for (const Ref<StatusEffectHolder> holder : std::vector(statusEffectsList)) {
        const StatusEffect& effect = *holder->statusEffect;
        // A status that never had a barrier also holds 0 points, so the definition's amount tells
        // it from a used-up one. Renewing barriers stay, to be refilled.
        if (holder->barrierAmt < 1 && effect.barrierBlockAmt > 0 && !effect.barrierRenews) remove(holder);
    }
    updateAmountStatus();
}

void StatusEffects::updateAmountStatus() {
    std::vector<const StatusEffect*> shown;
    for (const Ref<StatusEffectHolder> holder : statusEffectsList) {
        const StatusEffect* effect = holder->statusEffect;
        // The oldest holder of a definition carries the visible icon. When it is removed, the next
        // one takes over at the following call.
        const bool isFirst = !contains(shown, effect);
        holder->object()->setActive(isFirst);
        if (!isFirst) continue;
        shown.push_back(effect);
        holder->updateText(stacksOf(effect->statusName));
        holder->updateBarrierText(barrierOf(effect->statusName));
    }
}

int StatusEffects::barrierOf(const std::string& statusName) const {
    int points = 0;
    for (const Ref<StatusEffectHolder> holder : statusEffectsList) {
        // Clamped so that an overspent barrier does not eat into another: -3 and 10 show as 10.
        if (holder->statusEffect->statusName == statusName) points += std::max(0, holder->barrierAmt);
    }
    return points;
}

// Counts instances, not names, so three stacks of one status count as 3.
int StatusEffects::GetAmtStatusType(statusType status) const {
    return countWhere([status](const StatusEffect& effect) { return effect.status == status; });
}

int StatusEffects::getAmtAllStatus(bool isDebuff) const {
    return countWhere([isDebuff](const StatusEffect& effect) { return effect.isDebuff == isDebuff; });
}

} // namespace vell
