/*
 * Ends a unit whose hit points have run out and plays what its death sets off. The death check
 * marks it dead, hides its bars and markers, then branches by side: the hero keeps his slot, an
 * enemy pays out gold and experience, and a friend leaves its slot. Death statuses run last, once
 * the unit is out of its list, and may hurt others, whose own deaths pass through the same check
 * before the first call returns.
 */
#include "combat/player.h"

#include "combat/effects.h"
#include "combat/enemy_manager.h"
#include "combat/friendly_manager.h"
#include "combat/players_bars.h"
#include "combat/status_effects.h"
#include "combat/surroundings.h"
#include "combat/turn_mngr.h"
#include "run/owned_artifacts.h"
#include "run/player_inventory.h"
#include "services/sound_manager.h"

#include <algorithm>

namespace vell {
namespace {

constexpr float kDeathHitStop = 0.3f;
constexpr int kIllusionRewardPercent = 5;
constexpr int kHpPerKill = 5;
constexpr float kDeathExplosionDamage = 50;

// The slot is set to null rather than erased, so the other units keep their indices even while a
// loop is running over them.
void emptySlot(PlayerList& slots, Ref<Player> unit) {
    std::ranges::replace(slots, unit, Ref<Player>{});
}

} // namespace

void Player::checkIsDead() {
    if (playersHp > 0 || !isAlive) return;
    // Set before anything else, so that damage from a chain of deaths cannot make the unit die
    // twice.
    isAlive = false;
    doAnimation("Death");
    RunData::soundManager->playSfx(unit->dieSounds);
    requestHitStop(kDeathHitStop);
    if (enemy) RunData::soundManager->enemyDeathWooshsfx();

    if (barMaker) barMaker->hideBars();
    for (const Ref<Object> marker : {sleepingFx, stunnedFx}) {
        if (marker) marker->setActive(false);
    }

    if (isHero()) {
        statusEffectOnDeath();
    } else if (isPlainEnemy()) {
        dieAsEnemy();
    } else {
        dieAsFriend();
    }
}

void Player::dieAsEnemy() {
    const Ref<EnemyManager> enemies = RunData::enemyMngr;
    // At this call the unit is already marked dead but still holds its slot.
    enemies->checkEnemiesAlive();
    enemies->deadEnemies.push_back(this);
    emptySlot(enemies->listOfEnemies, this);
    logInfo("enemy death...");
    if (isBoss) {
        logInfo("boss is defeated");
        RunData::bossDefeated = true;
    }

    const int share = isIllusion ? kIllusionRewardPercent : 100;
    // Whole-number division drops the rest: an illusion worth 50 gold pays 50 * 5 / 100 = 2.
    RunData::turnMngr->addGoldToEarn(unit->goldValue * share / 100);
    RunData::turnMngr->addExpToEarn(unit->expValue * share / 100);
    if (!isSummon && !isIllusion) checkAddHPBonusFromKillsArtifact();

    setPointable(false);
    // An enemy that is also marked `ally` triggers no death statuses.
    if (!ally) statusEffectOnDeath();
}

void Player::dieAsFriend() {
    if (RunData::friendMngr) emptySlot(RunData::friendMngr->listOfFriendly, this);
    setPointable(false);
    // A summon only gives up its slot; it is not kept among the party's dead.
    if (isSummon) return;

    const Ref<PlayerInventory> inventory = RunData::playerInv;
    inventory->deadPlayerUnits.push_back(object());
    std::erase(inventory->playerUnits, object());
    forRefOnly = true;
    // Moved under the inventory, so that it is not lost when the fight's scene is unloaded.
    object()->setParent(inventory->object());
    statusEffectOnDeath();
}

void Player::checkAddHPBonusFromKillsArtifact() {
    const int copies = heroArtifactCount(artifactType::maxHPFromKills);
    if (copies == 0) return;
    const Ref<Player> hero = partyHero();
    // Two copies add 10 hit points for each kill.
    hero->bonusHPFromArtifact += kHpPerKill * copies;
    hero->updatePlayerHPValues();
}

void Player::statusEffectOnDeath() {
    for (const Ref<StatusEffectHolder> holder : statusHolders()) {
        if (!holder) continue;
        const StatusEffect& effect = *holder->statusEffect;
        runDeathEffect(effect);
        if (effect.status == statusType::corpseExplosion) explodeCorpse(effect);
    }
}

void Player::runDeathEffect(const StatusEffect& effect) {
    const Ref<EnemyManager> enemies = RunData::enemyMngr;
    switch (effect.innateStatus) {
    case innateStatusType::explodeOnDeath: {
        logInfo("taking dmg on death");
        // An enemy that nobody has hit blames the hero; a friend without an attacker hurts no one.
        const Ref<Player> victim = !lastAttacker && isPlainEnemy() ? partyHero() : lastAttacker;
        if (victim) victim->takeMagicalDamage(kDeathExplosionDamage);
        break;
    }
    case innateStatusType::leader:
        if (!isPlainEnemy()) break;
        logInfo("is leader, should kill other enemies too");
        for (const Ref<Player> follower : enemies->getAliveEnemies()) {
            // The list was copied before the loop, so a follower may have died from another's
            // death in the meantime.
            if (!follower->isAlive) continue;
            follower->ClearStatusBuffs();
            // Sent as status damage, the full maximum ignores resistances, block and barriers and
            // provokes no reactions.
            follower->takeStatusDamage(static_cast<float>(follower->playerHpMax));
        }
        break;
    case innateStatusType::inspireCourage:
        logInfo("inspiring courage to allies");
        for (const Ref<Player> comrade : enemies->getAliveEnemies())
            comrade->receiveAdditionalStatuses(effect);
        break;
    case innateStatusType::pheonixResurrection:
        logInfo("spawning egg");
        for (const int spawn :
             {enemyTemplate::kPhoenixEgg, enemyTemplate::kPhoenixFlame, enemyTemplate::kPhoenixFlame})
            enemies->spawnTemplate(spawn, effect.vfx);
        break;
    default: break;
    }
}

void Player::explodeCorpse(const StatusEffect& effect) {
    logInfo("exploding corpse");
    if (!isPlainEnemy()) return;
    createVFX(effect.vfx, position());
    RunData::soundManager->playSingleSfx(effect.sfxForStatus);

    // One blast may set off the next, so each slot is read only when its turn comes.
    const PlayerList& slots = RunData::enemyMngr->listOfEnemies;
    // Deaths only null their slots, so the index stays valid as blasts chain. The dead unit has
    // already left its own slot and is not hit.
    for (int slot = countOf(slots) - 1; slot >= 0; --slot) {
        const Ref<Player> neighbour = slots[slot];
        if (!neighbour) continue;
        logInfo("corpse exploding splash to other enemies");
        // The share is of the neighbour's own maximum: 25 % of 80 takes 20, whatever its defences.
        neighbour->takeStatusDamage(effect.pctStatus * neighbour->playerHpMax / 100);
    }
}

} // namespace vell
