/// The steps that the hero's plays and the units' share: paying, striking, healing and summoning.

#include "combat/enemy_manager.h"
#include "combat/friendly_manager.h"
#include "combat/projectile.h"
#include "engine/scene/prefab.h"
#include "services/sound_manager.h"
#include "services/ui_behaviours.h"
#include "tiles/executable_skill_tile.h"
#include "tiles/skill_tile.h"

namespace vell {
namespace {

/// Where a projectile leaves its caster.
constexpr Vec3 kHandOffset{0.5f, 1, 0};

/// A skill without a look of its own hits all the same.
Ref<Object> makeHitObject(const Prefab* look, Vec3 position) {
    if (look) return look->instantiateAt(position);
    return Object::create("Hit");
}

} // namespace

// Both play routines stop on false before they begin a queue activity or animate. A shortage is
// shown on the caster and heard as a cue.
bool ExecutableSkillTile::payMana() {
    if (player->hasEnoughMana(calcManaCost())) return true;
    player->notEnoughMana();
    RunData::soundManager->playCue(SoundManager::Cue::NotEnoughMana);
    return false;
}

void ExecutableSkillTile::doAnim() {
    player->doAnimation(physical ? "Atk1" : "Cast");
}

void ExecutableSkillTile::playSfx() {
    RunData::soundManager->playSfx(skillReference->sfxForSkill);
}

// `target` matters only to the single-target flags; `castOnEnemies` goes through the living
// opponents by itself. The flags are independent, so a card with both kinds does both.
void ExecutableSkillTile::Attack(Ref<Player> target) {
    const auto strike = [this](Ref<Player> victim) { splits ? splitAtk() : normalAtk(victim); };
    if (castOnEnemies) std::ranges::for_each(player->livingOpponents(), strike);
    if (castOnEnemy || castOnRandomEnemy) strike(target);
}

void ExecutableSkillTile::splitAtk() {
    for (const Ref<Player> opponent : player->livingOpponents()) normalAtk(opponent);
}

void ExecutableSkillTile::normalAtk(Ref<Player> target) {
    // A null target is skipped. The projectile flag decides whether the hit starts at the caster's
    // hand or right on the target.
    if (target) projectile ? createProjectile(target) : createFx(target);
}

void ExecutableSkillTile::OnSelf(Ref<Player> unit) {
    // Has to be set before `createFx`, as `arm` passes it on to the hit.
    fromWpn = true;
    // `createFx` gives this same list to the hit, so without the removal a healed or buffed unit
    // would be sent the card's debuffs too. The list belongs to the tile, and the removal lasts
    // beyond this call.
    std::erase_if(statusEffectsList, [](const StatusEffect* effect) { return effect->isDebuff; });

    // A base of 10 with `atkDmgModPct` 1 and `addDmgModPct` 0.2 restores 12.
    const float amount = atkDmgModPct * static_cast<float>(baseHealingAmt) * (1 + addDmgModPct);
    // With `splits`, each living unit of the side gets the full amount; it isn't divided among
    // them.
    for (const Ref<Player> receiver : splits ? unit->livingSide() : PlayerList{unit}) {
        restoresMana ? receiver->regenMana(amount, true) : receiver->heal(amount);
        createFx(receiver);
    }
}

void ExecutableSkillTile::summon() {
    for (const Prefab* creature : summons) {
        // Plain enemies summon through the enemy manager. Other casters, and a tile without a
        // caster, use the friendly one.
        if (player && player->isPlainEnemy()) {
            RunData::enemyMngr->spawnAtNextAvailableLocation(creature, skillReference->hitFX);
        } else {
            RunData::friendMngr->spawnAtNextAvailableLocation(creature, skillReference->hitFX);
        }
    }
}

void ExecutableSkillTile::createFx(Ref<Player> target) {
    const Vec3 chest = target->position() + kChestOffset;
    // The hit starts where it is aimed, so it is armed as one that doesn't fly.
    arm(makeHitObject(skillReference->hitFX, chest), chest, target, false);
}

void ExecutableSkillTile::createProjectile(Ref<Player> target) {
    const Vec3 hand = player->position() + kHandOffset;
    arm(makeHitObject(skillReference->projectileFX, hand), hand, target, true);
}

// Shared end of both kinds of hit: it turns the bare object into a `Projectile` that carries the
// card's type, statuses and abilities. The destination is the target's chest in both cases; only
// the start and `flies` differ.
void ExecutableSkillTile::arm(Ref<Object> hit, Vec3 from, Ref<Player> target, bool flies) {
    const Ref<Projectile> shot = hit->add<Projectile>();
    shot->setType(physical, magical, projectile, pure);
    // A looping effect gets no timer. The others are destroyed after the default 5 seconds.
    if (!skillReference->loopVfx) hit->add<TimedDestroy>();
    shot->setStatusEff(statusEffectsList, addStatusTime);
    shot->setAbilities(abilities);
    shot->setDestination(from, target->position() + kChestOffset, !flies, player, target, fromWpn, this);
    // Each hit pauses the queue again, so a play with several targets asks for the pause several
    // times.
    RunData::queue->pauseQueue(true);
}

} // namespace vell
