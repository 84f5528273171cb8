/*
 * Runs a single cast of an ability. The cast creates an object at the target, hands it the
 * definition, the caster and the target, and then branches to one effect. Some effects are
 * coroutines that wait between steps, while the prism, the lock and the confusion finish at once.
 * Caster and target must be assigned before an effect starts, since the effects work from them.
 * Every effect ends by destroying the object.
 */
#include "combat/ability_on_cast.h"

#include "combat/effects.h"
#include "combat/enemy_manager.h"
#include "combat/friendly_manager.h"
#include "combat/status_effects.h"
#include "combat/surroundings.h"
#include "engine/storage/resources.h"
#include "services/percent_roll.h"
#include "tiles/fill.h"
#include "tiles/item.h"
#include "tiles/skill_tile.h"

#include <algorithm>

namespace vell {
namespace {

/// What an ability has, and what its upgrade has.
struct Strength {
    int plain;
    int upgraded;
};

// Bounces come on top of the hit on the initial target, so a plain cast strikes four times and an
// upgraded one five, provided two enemies are alive.
constexpr Strength kLightningBounces{3, 4};
// The initial target counts as the first touch, so six touches mean it plus five random draws.
constexpr Strength kFlaskTouches{6, 12};
constexpr Strength kDoublingChance{70, 100};
constexpr Strength kPrismChance{25, 40};
constexpr float kUpgradedLightningDamage = 4;
constexpr int kLockTurns = 3;
constexpr int kConfusedCards = 2;

constexpr float kStepTime = 0.15f;
constexpr float kLongestFirstStrike = 0.25f;
constexpr float kAllyWindUp = 0.25f;
constexpr float kSingleAttackTime = 1.1f;
constexpr float kDoubleAttackTime = 1.35f;

/// Never the same enemy twice in a row, so none at all unless two are alive.
PlayerList drawBounces(int count) {
    const PlayerList enemies = RunData::enemyMngr->getAliveEnemies();
    logInfo("alive enemies is {}", enemies.size());
    PlayerList bounces;
    // A pick that repeats the last one is thrown away and drawn again. Without the check for a
    // second enemy, a single one would keep the loop drawing for ever after the first bounce.
    while (countOf(enemies) > 1 && countOf(bounces) < count) {
        const Ref<Player> pick = rng().pick(enemies);
        if (bounces.empty() || bounces.back() != pick) bounces.push_back(pick);
    }
    return bounces;
}

} // namespace

void AbilityOnCastDefinition::read(Fields& fields) {
    fields.require("thisAbility", thisAbility);
    fields.read("fx", fx);
    fields.read("statusEffectsFromAbility", statusEffectsFromAbility);
    fields.read("castChance", castChance);
    fields.read("upgradeValue", upgradeValue);
    // The flask draws a status for each touch and reads its duration, so an empty list is refused
    // here; for other abilities it stays optional.
    const bool isFlask = thisAbility == Ability::BouncingFlask || thisAbility == Ability::BouncingFlaskUpg;
    if (isFlask && statusEffectsFromAbility.empty()) fields.fail("statusEffectsFromAbility", "is missing");
}

void AbilityOnCast::cast(const AbilityOnCastDefinition& definition, Ref<Player> caster, Ref<Player> target) {
    const Ref<Object> holder = Object::create("Ability");
    holder->setPosition(target->position());
    const Ref<AbilityOnCast> ability = holder->add<AbilityOnCast>(definition);
    ability->assignTarget(caster, target);
    ability->executeAbility();
}

void AbilityOnCast::assignTarget(Ref<Player> caster, Ref<Player> target) {
    sourceOfCast = caster;
    initialTarget = target;
    abilityDmg = static_cast<float>(caster->getLowestAttribueValue());
}

void AbilityOnCast::executeAbility() {
    switch (thisAbility) {
    case Ability::ChainLightning: start(chainLightning(kLightningBounces.plain, 0)); break;
    case Ability::ChainLightningUpg:
        start(chainLightning(kLightningBounces.upgraded, kUpgradedLightningDamage));
        break;
    case Ability::BouncingFlask: start(bouncingFlask(kFlaskTouches.plain)); break;
    case Ability::BouncingFlaskUpg: start(bouncingFlask(kFlaskTouches.upgraded)); break;
    case Ability::DblDebuff: start(dblDebuff(kDoublingChance.plain)); break;
    case Ability::DblDebuffUpg: start(dblDebuff(kDoublingChance.upgraded)); break;
    case Ability::DarkPrism: darkPrism(kPrismChance.plain); break;
    case Ability::DarkPrismUpg: darkPrism(kPrismChance.upgraded); break;
    case Ability::AbilityLock: lockTile(); break;
    case Ability::ConfusePlayer: confuseTile(); break;
    case Ability::RandAllyAtk: start(randAllyAtk()); break;
    }
}

void AbilityOnCast::releaseQueueAndEnd() {
    holdQueue(false);
    object()->destroy();
}

Routine AbilityOnCast::chainLightning(int bounces, float extraDamage) {
    const Vec2 origin = initialTarget->position();
    // Each strike drops the oldest point and appends the new one: the first bounce turns {caster,
    // target, target} into {target, target, bounce}.
    line = {Vec2{sourceOfCast->position()}, origin, origin};
    if (const Prefab* bolt = RunData::enemyMngr->lightningBolt) bolt->instantiate(object());
    // Raised before the first hit, so it counts for the target and each bounce alike: a lowest
    // attribute of 5 strikes for 9 when upgraded.
    abilityDmg += extraDamage;
    PlayerList pending = drawBounces(bounces);

    initialTarget->takeMagicalDamage(abilityDmg);
    createVFX(fx, initialTarget->position());
    const float firstStrike = rng().range(kStepTime, kLongestFirstStrike);
    co_await seconds(firstStrike);

    while (!pending.empty()) {
        const Ref<Player> struck = pending.back();
        line = {line[1], line[2], Vec2{struck->position()}};
        struck->takeMagicalDamage(abilityDmg);
        createVFX(fx, struck->position());
        pending.erase(std::ranges::find(pending, struck));
        holdQueue(true);
        co_await seconds(kStepTime);
    }
    // The line shrinks away: point by point it moves onto the last place struck, until all three
    // coincide.
    for (Vec2& point : line) {
        point = line.back();
        co_await seconds(kStepTime);
    }
    releaseQueueAndEnd();
}

Routine AbilityOnCast::bouncingFlask(int touches) {
    const PlayerList enemies = RunData::enemyMngr->getAliveEnemies();
    // The path is fixed before the first touch. Draws are independent, so an enemy can be touched
    // twice in a row, and with no enemy alive only the initial target is touched.
    PlayerList path{initialTarget};
    while (!enemies.empty() && countOf(path) < touches) path.push_back(rng().pick(enemies));
    logInfo("running flask bounce");
    co_await seconds(kStepTime);

    for (const Ref<Player> touched : path) {
        touched->takeMagicalDamage(abilityDmg);
        const StatusEffect* status = rng().pick(statusEffectsFromAbility);
        sourceOfCast->inflictStatus(touched, status, status->duration);
        createVFX(fx, touched->position());
        holdQueue(true);
        co_await seconds(kStepTime);
    }
    releaseQueueAndEnd();
}

Routine AbilityOnCast::dblDebuff(int chance) {
    logInfo("running dbl debuff");
    // All rolls are made before anything is inflicted, so a stack added below never gets a roll of
    // its own. Each holder rolls separately, so a debuff held twice can be chosen twice.
    std::vector<const StatusEffect*> doubled;
    for (const Ref<StatusEffectHolder> holder : initialTarget->statusHolders()) {
        if (holder->statusEffect->isDebuff && rollPercent() <= chance)
            doubled.push_back(holder->statusEffect);
    }
    for (const StatusEffect* status : doubled) {
        // A stack that does not fit is not shown or waited for either.
        if (!sourceOfCast->inflictStatus(initialTarget, status, status->duration)) continue;
        createVFX(fx, initialTarget->position());
        holdQueue(true);
        co_await seconds(kStepTime);
    }
    releaseQueueAndEnd();
}

// Copies debuffs from the other living enemies onto the initial target, each on its own roll and
// with the turns it has left; the sources keep theirs. Nothing waits here, and the effect is shown
// once even when no roll succeeds.
void AbilityOnCast::darkPrism(int chance) {
    for (const Ref<Player> other : RunData::enemyMngr->getAliveEnemies()) {
        if (other == initialTarget) continue;
        std::vector<Ref<StatusEffectHolder>> newestFirst = other->statusHolders();
        std::ranges::reverse(newestFirst);
        for (const Ref<StatusEffectHolder> holder : newestFirst) {
            if (holder->statusEffect->isDebuff && rollPercent() <= chance)
                sourceOfCast->inflictStatus(initialTarget, holder->statusEffect, holder->numTurnsOfEffect);
        }
    }
    createVFX(fx, initialTarget->position());
    releaseQueueAndEnd();
}

Routine AbilityOnCast::randAllyAtk() {
    const PlayerList friends = RunData::friendMngr->getAliveFriends();
    logInfo("asking ally to atk");
    // The draw below starts at index 1, so it needs a second living friend. With an upgrade value
    // other than 0 or 1 the cast ends without an attack.
    if (countOf(friends) > 1 && (upgradeValue == 0 || upgradeValue == 1)) {
        const bool twice = upgradeValue == 1;
        co_await seconds(kAllyWindUp);
        for (int attack = 1; attack <= upgradeValue + 1; ++attack) {
            const Ref<Player> attacker = friends[rng().range(1, countOf(friends))];
            if (twice) logInfo("random ally {} is attacking!!", attack);
            // The list was taken before the waits, so an ally may have fallen since. Its attack is
            // then lost but still waited for: two attacks take 0.25 + 2 * 1.35 = 2.95 seconds in
            // any case.
            if (attacker->isAlive) attacker->enemyAttack();
            co_await seconds(twice ? kDoubleAttackTime : kSingleAttackTime);
        }
        if (!twice) logInfo("random ally is attacking!!");
    }
    releaseQueueAndEnd();
}

std::vector<Ref<Item>> AbilityOnCast::cardsInReach() const {
    std::vector<Ref<Item>> cards;
    if (!initialTarget->isHero()) return cards;
    // The grid's very last cell is safe.
    for (int index = 0; index < countOf(RunData::fill->gemSlots) - 1; ++index) {
        if (const Ref<Item> card = RunData::fill->slots[index]->itemInSlot) cards.push_back(card);
    }
    return cards;
}

void AbilityOnCast::lockTile() {
    if (const std::vector<Ref<Item>> cards = cardsInReach(); !cards.empty()) {
        const Ref<Item> card = rng().pick(cards);
        // Sets the timer instead of adding to it, so a card that is locked again is back at three
        // turns.
        card->lockedTimer = kLockTurns;
        card->lockObjActivate(true);
        logInfo("tile has been locked - {}", card->skill->skillName);
    }
    object()->destroy();
}

void AbilityOnCast::confuseTile() {
    const std::vector<Ref<Item>> cards = cardsInReach();
    // The list is not shortened between picks, so both can land on the same card.
    for (int pick = 0; pick < kConfusedCards && !cards.empty(); ++pick) {
        const Ref<Item> card = rng().pick(cards);
        card->beginCardConfuse();
        logInfo("tile has been COnfused - {}", card->skill->skillName);
    }
    object()->destroy();
}

} // namespace vell
