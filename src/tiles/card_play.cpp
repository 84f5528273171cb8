/// A play of the hero's: from the instance it spends to the pile its card may go to.

#include "combat/effects.h"
#include "combat/enemy_manager.h"
#include "combat/status_effects.h"
#include "run/owned_artifacts.h"
#include "run/player_inventory.h"
#include "services/percent_roll.h"
#include "tiles/bezier_path.h"
#include "tiles/dash.h"
#include "tiles/deck.h"
#include "tiles/executable_skill_tile.h"
#include "tiles/fill.h"
#include "tiles/item.h"
#include "tiles/modifiers.h"
#include "tiles/queue.h"
#include "tiles/skill_tile.h"
#include "tiles/tile_generator.h"

#include <algorithm>
#include <optional>

namespace vell {
namespace {

constexpr float kDashTime = 0.2f;
constexpr float kSlashTime = 0.2f;
constexpr float kAttackTime = 0.15f;
constexpr float kSummonTime = 0.1f;
/// How long a play that no hit will release keeps the sweep waiting.
constexpr float kClosingTime = 0.3f;
constexpr Vec3 kSlashOffset{0.5f, 0, 0};

// Each fires on a roll of at most this.
constexpr int kFreeHitRoll = 3;
constexpr int kKeepCardRoll = 60;

constexpr int kPlayedTwiceNotice = 41;

} // namespace

// A play passes a row of checks that can end it early, winds up, strikes once per attack and then
// settles charges, piles and the queue. The tile's fields carry the state across the waits, and
// the caster is checked again after them because it may be gone by then.
Routine ExecutableSkillTile::runSkillPlayer(Ref<Player> ourPlayer, Ref<Player> target, int slotID,
                                            bool isLocked) {
    player = ourPlayer;
    // Once the sweep's attacks are spent, a weapon's spell would only wind up.
    if (instances <= 0 || !RunData::queue->hasAttacksLeft()) co_return;
    // Spends the instance before the lock and the mana are checked, so a play that stops at either
    // has still used it.
    checkRepeat(slotID);
    if (isLocked) co_return;
    checkApplySecondFreeHitArtifact();
    checkPlayerBuffs();
    if (!payMana()) co_return;

    // Both are locals of the coroutine, so they are held through each wait and released on
    // whichever path it ends.
    const Queue::Activity holdsQueue = Queue::beginActivity();
    const Queue::Activity holdsCard = playing_;
    const Ref<Queue> queue = RunData::queue;
    queue->addToTilesPlayedAmt();
    // Counted before `addCol`, while `slotID` is still the card's cell and the column count is the
    // old one. After that the place has to come from `currentSlot`.
    tempNumAtkTimes = countAttacks(slotID);
    if (expandRow) RunData::fill->addCol();

    queue->pauseQueue(true);
    Routine approach = windUp(target);
    co_await approach;

    // The order of the test matters: the queue gives up an attack only if the card still has one
    // to make. The loop also ends when the queue has none left, with the card's count above zero.
    for (; tempNumAtkTimes >= 1 && queue->spendAttack(); --tempNumAtkTimes) {
        playSfx();
        // Applied anew for each attack, with the card's present cell.
        applyModifiers(*this, currentSlot(slotID));
        co_await seconds(kAttackTime);
        strikeAsHero(target);
        if (summonsCreature) {
            summon();
            co_await seconds(kSummonTime);
            // Creatures are spawned without a hit that could release the queue, so it is released
            // here. This is why `isReleasedByItsHits` counts summoning.
            queue->pauseQueue(false);
        }
    }

    // Cut short by the sweep's last attack, the play leaves none for its hits to wait on.
    tempNumAtkTimes = std::min(tempNumAtkTimes, 0);

    spendCharge();
    checkExhaustDiscardAfterPlay(currentSlot(slotID));
    if (!isReleasedByItsHits()) {
        co_await seconds(kClosingTime);
        queue->pauseQueue(false);
    }
    if (player) player->UpdateManaBar();
    RunData::fill->activateGemAtSlot(currentSlot(slotID), false);
}

/// A column added during the play moves the card.
int ExecutableSkillTile::currentSlot(int slotID) const {
    // A play from outside the grid has no cell to look up, so the marker value is passed through.
    return slotID == kNoGridSlot ? kNoGridSlot : item()->slot;
}

bool ExecutableSkillTile::isReleasedByItsHits() const {
    const bool hits = castOnEnemy || castOnEnemies || castOnRandomEnemy || castOnSelf || summonsCreature;
    // A modifier, or a play after which no enemy is alive, can't rely on a hit, so
    // `runSkillPlayer` releases the queue itself.
    return hits && !isModifier() && RunData::enemyMngr->checkEnemiesAlive();
}

void ExecutableSkillTile::checkRepeat(int slotID) {
    // Plays from outside the grid use up no instance.
    if (slotID == kNoGridSlot) return;
    --instances;
    ++playsInSweep_;
    // A card with plays left is pulled back for another; otherwise it is dimmed, until `leaveGrid`
    // undoes that.
    if (hasPlayLeft()) {
        RunData::queue->pullBack(slotID);
    } else {
        setColorDim(true);
    }
}

void ExecutableSkillTile::checkApplySecondFreeHitArtifact() {
    if (!heroOwns(artifactType::pctToMgcAtkTwice)) return;
    const int roll = rng().range(1, 100);
    // A roll of 1 to 3 out of 100 succeeds, and only for physical or magical cards that aren't
    // cast on the hero.
    if (roll > kFreeHitRoll || !(physical || magical) || castOnSelf) return;

    doHalf = true;
    // Comes after `checkRepeat` has taken its instance: a card with one goes to 0 there and back
    // to 1 here.
    ++instances;
    player->showText(RunData::playerInv->getArtifactName(artifactType::pctToMgcAtkTwice), colors::kWhite);
}

void ExecutableSkillTile::checkPlayerBuffs() {
    const int roll = rollPercent();
    std::optional<float> percent;
    for (const Ref<StatusEffectHolder> holder : player->statusHolders()) {
        const StatusEffect& effect = *holder->statusEffect;
        if (effect.status != statusType::chanceTwicePlayCard) continue;
        // The first status found sets the chance and each later one scales it, so their order
        // counts: 20 followed by 50 gives 20 * 1.5 = 30.
        percent = percent ? *percent * (1 + effect.pctStatus / 100) : effect.pctStatus;
    }
    // Without such a status the chance is 0 and no roll gets past this. A chance of 30 needs a
    // roll below 30.
    if (percent.value_or(0) <= static_cast<float>(roll)) return;

    ++instances;
    player->showNotice(kPlayedTwiceNotice);
}

int ExecutableSkillTile::countAttacks(int slotID) {
    // Overwrites the tile's own count, which is also what the later fallbacks return.
    if (instancesWithTilesPlayed) numAttackTimes = RunData::queue->totTilesThisQueue;
    if (!instancesWithPosition) return numAttackTimes;

    const int column = RunData::fill->getColOfIndex(slotID);
    // In a grid of 5 columns, column 1 attacks 5 times and column 5 once. This rule wins if both
    // position flags are set.
    if (strongerWithEarlyPosition) return RunData::fill->numColumns - column + 1;
    // Column 1 is raised to one attack, as `column - 1` would give none; columns 1 and 2 both
    // attack once, column 5 four times.
    if (strongerWithLaterPosition) return column == 1 ? 1 : column - 1;
    return numAttackTimes;
}

Routine ExecutableSkillTile::windUp(Ref<Player> target) {
    doAnim();
    std::optional<Dash> dash;
    // The dash lasts until this routine ends, 0.4 seconds in, so it is over before the first
    // strike.
    if (physical) dash.emplace(player, target);
    co_await seconds(kDashTime);
    if (physical && player) createVFX(skillReference->swordSlashFX, player->position() + kSlashOffset);
    co_await seconds(kSlashTime);
}

void ExecutableSkillTile::strikeAsHero(Ref<Player> target) {
    if (!player) return;
    // With this artifact a single-target card picks random enemies instead. The flags are switched
    // before they are tested below, and they stay switched for the remaining attacks.
    if (castOnEnemy && heroOwns(artifactType::beserkersRing)) {
        castOnEnemy = false;
        castOnRandomEnemy = true;
    }
    if (castOnEnemy || castOnEnemies) Attack(target);
    // Checked on each attack, since an empty list would leave nothing to pick from.
    if (castOnRandomEnemy && RunData::enemyMngr->checkEnemiesAlive()) {
        Attack(rng().pick(RunData::enemyMngr->getAliveEnemies()));
    }
    if (castOnSelf) OnSelf(player);
}

void ExecutableSkillTile::spendCharge() {
    // A maximum of zero or less marks a skill without charges. The count itself is kept on the
    // skill, not on this tile.
    if (maxCharges <= 0) return;
    --skillReference->charges;
    showCharges();
}

void ExecutableSkillTile::checkExhaustDiscardAfterPlay(int slotID) {
    // A card stays in its cell while it has plays left, and a play from outside the grid has no
    // cell to leave.
    if (slotID == kNoGridSlot || hasPlayLeft() || !(discardAfterPlay || exhaustable)) return;

    if (discardAfterPlay) {
        --maxNumTimesBeforeDiscard;
        item()->showPlaysLeft();
        // The play has already been counted against the card when the artifact saves it. Returning
        // here also skips the exhaust step below.
        if (castByHero() && heroOwns(artifactType::keepersEye) && rollPercent() <= kKeepCardRoll) {
            return logInfo("skipping this discard after play");
        }
        // A count going from 1 to 0 sends the card to the exhaust pile; from 3 to 2 it goes to the
        // discard pile and its ID is recorded in the deck.
        const bool isWornOut = maxNumTimesBeforeDiscard <= 0;
        if (!isWornOut) RunData::deck->DiscardIDs.push_back(skillReference->ID);
        leaveGrid(isWornOut ? RunData::playerInv->cardExhaustPile : RunData::playerInv->cardDiscardPile);
    }
    if (exhaustable) leaveGrid(RunData::playerInv->cardExhaustPile);
}

void ExecutableSkillTile::leaveGrid(Ref<Object> pile) {
    TileGenerator& piles = *RunData::tileGen;
    // Found first, because `item()->slot` names the cell only while the card is still in it.
    SlotData& cell = *RunData::fill->slots.at(item()->slot);
    piles.bezPath->tileToTileFx(cell.object(), piles.discardPile, BezierPath::kFast);
    setColorDim(false);
    cell.take();
    item()->moveToPile(pile);
    // The gems and the pile counts are refreshed last, once the cell is empty and the card is in
    // its pile.
    RunData::fill->checkGemAtSlots();
    piles.updateDecksCount();
}

} // namespace vell
