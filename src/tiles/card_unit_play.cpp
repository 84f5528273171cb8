/// The play of an enemy, an ally or a summon in its own turn.

#include "combat/effects.h"
#include "combat/enemy_manager.h"
#include "services/percent_roll.h"
#include "tiles/dash.h"
#include "tiles/executable_skill_tile.h"
#include "tiles/queue.h"
#include "tiles/skill_tile.h"

#include <optional>

namespace vell {
namespace {

constexpr float kWindUpTime = 0.7f;
constexpr float kAttackTime = 0.2f;
constexpr Vec3 kSlashOffset{-0.5f, 1, 0};
constexpr int kMissNotice = 42;

Ref<Player> getLowestHP(const PlayerList& units) {
    // Needs at least one unit, which the caller checks. On a tie the first in the list is taken.
    return std::ranges::min(units, {}, [](Ref<Player> unit) { return unit->playersHp; });
}

} // namespace

// Mana is paid once for all attacks of the play. Unlike the hero's routine, this one spends no
// instances and takes no attacks from the queue.
Routine ExecutableSkillTile::runSkillEnemy(Ref<Player> caster, Ref<Player> target, int /*slotID*/) {
    player = caster;
    if (!payMana()) co_return;

    const Queue::Activity holdsQueue = Queue::beginActivity();
    tempNumAtkTimes = numAttackTimes;
    doAnim();
    std::optional<Dash> dash;
    if (physical) {
        dash.emplace(player, target);
        createVFX(skillReference->swordSlashFX, player->position() + kSlashOffset);
    }
    co_await seconds(kWindUpTime);
    // Ends the dash before the first strike; otherwise it would last until the coroutine finishes.
    dash.reset();

    for (; tempNumAtkTimes >= 1; --tempNumAtkTimes) {
        playSfx();
        co_await seconds(kAttackTime);
        // The caster may be gone after the wait, and `strikeAsUnit` uses it without a check.
        if (!player) co_return;
        target = strikeAsUnit(target);
    }
}

/// Returns the target of the next attack.
Ref<Player> ExecutableSkillTile::strikeAsUnit(Ref<Player> target) {
    // Taken once, before the strikes, and shared by the ally effects below.
    const PlayerList side = player->livingSide();
    // One roll decides for the whole strike, so with `castOnEnemies` a miss on `target` spares the
    // other opponents too.
    if ((castOnEnemy || castOnEnemies) && !checkMiss(target)) Attack(target);
    if (castOnAllies) {
        for (const Ref<Player> member : side) OnSelf(member);
    }
    if (castOnRandomAlly && !side.empty()) OnSelf(rng().pick(side));
    // Asked for after the strike above, so the pick is made from those living at this point. It
    // gets a miss roll of its own.
    if (const PlayerList opponents = player->livingOpponents(); castOnRandomEnemy && !opponents.empty()) {
        const Ref<Player> opponent = rng().pick(opponents);
        if (!checkMiss(opponent)) Attack(opponent);
    }
    if (castOnSelf) OnSelf(player);
    if (findLowestHp && !side.empty()) {
        target = getLowestHP(side);
        OnSelf(target);
    }
    if (summonsCreature) summon();
    if (summonsIllusion) summonIllusions();
    return target;
}

bool ExecutableSkillTile::checkMiss(Ref<Player> target) {
    // No target means no miss, which lets an attack on all opponents go ahead without one.
    if (!target) return false;
    const int missChance = player->getMissChanceFromDebuffs() + static_cast<int>(target->evasionChance);
    // The two chances add up: 20 from the caster's debuffs and 15 from the target's evasion miss
    // on a roll of 35 or less.
    if (rollPercent() > missChance) return false;
    target->showNotice(kMissNotice, colors::kYellow);
    return true;
}

void ExecutableSkillTile::summonIllusions() {
    // For casters other than plain enemies this only logs, and the play carries on.
    if (!player->isPlainEnemy()) return logInfo("ally doesnt have a way to make illusions yet...");
    for (const Prefab* illusion : summons) {
        // The caster goes along as the unit that the illusion is made for.
        RunData::enemyMngr->spawnIllusionAtNextAvailLoc(illusion, player, skillReference->hitFX);
    }
}

} // namespace vell
