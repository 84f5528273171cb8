/*
 * Builds cards from the shared template, keeps their look in step with their timers and upgrade
 * flags, and starts their plays. Each change of the confusion ends in showPicture, which derives
 * the picture anew. The target is settled only when the card plays, as earlier plays may have
 * killed the chosen one.
 */
#include "tiles/item.h"

#include "combat/enemy_manager.h"
#include "combat/friendly_manager.h"
#include "combat/input_detection.h"
#include "engine/storage/resources.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "tiles/executable_skill_tile.h"
#include "tiles/queue.h"
#include "tiles/skill_tile.h"

namespace vell {
namespace {

constexpr int kConfusedTurns = 2;
constexpr Vec3 kOutOfSight{-99999, -99999, 0};

/// The hero's target; when that is gone or dead, a random living enemy takes its place if there is one.
Ref<Player> aim(Player& hero) {
    const Ref<Player> chosen = hero.target ? hero.target->get<Player>() : nullptr;
    if (chosen && chosen->isAlive) return chosen;

    logInfo("no living target, choosing one");
    const PlayerList enemies = RunData::enemyMngr->getAliveEnemies();
    if (enemies.empty()) {
        RunData::inputDetection->disableSelectionArrow();
        // This may be a dead target rather than null, and activateItem then still starts the play.
        return chosen;
    }
    const Ref<Player> drawn = rng().pick(enemies);
    hero.setTarget(drawn->object());
    RunData::inputDetection->setSelectionArrow(drawn->object());
    return drawn;
}

} // namespace

Ref<Item> Item::create(SkillTile* skill, Ref<Object> parent) {
    const Ref<Item> card = resources().prefab(kCardTemplate)->instantiate(parent)->get<Item>();
    card->skill = skill;
    card->showPicture();
    return card;
}

void Item::enableUpgradeBorder() {
    upgradeBorder->setActive(true);
}

void Item::lockObjActivate(bool on) {
    lockObj->setActive(on);
}

void Item::beginCardConfuse() {
    // With 2 turns, the first decreaseLockTimer leaves 1 and the card stays confused; the second
    // brings its picture back.
    confusedTimer = kConfusedTurns;
    showPicture();
}

void Item::decreaseLockTimer() {
    lockedTimer = std::max(lockedTimer - 1, 0);
    if (!isLocked()) lockObjActivate(false);
    confusedTimer = std::max(confusedTimer - 1, 0);
    showPicture();
}

void Item::showPicture() {
    imageHolder->sprite = confusedTimer > 0 ? confusedImg : skill ? skill->sprite : nullptr;
}

void Item::showPlaysLeft() {
    const int left = execSkill->maxNumTimesBeforeDiscard;
    // The flag comes from the definition in play, the number from the card itself; at 0 the text
    // is hidden.
    const bool counts = execSkill->definitionInPlay()->discardAfterPlay && left > 0;
    discardCountTxt->text = counts ? std::to_string(left) : "";
    discardCountTxt->object()->setActive(counts);
}

void Item::refreshFace() {
    showPicture();
    showPlaysLeft();
    execSkill->showCharges();
}

void Item::endFight() {
    lockedTimer = confusedTimer = 0;
    lockObjActivate(false);
    execSkill->isTempUpgraded = false;
    // A lasting upgrade keeps its border; only a temporary one loses it here.
    upgradeBorder->setActive(execSkill->isUpgraded);
    object()->setActive(true);
    showPicture();
}

void Item::moveToPile(Ref<Object> pile) {
    // Ending the drag lets the card catch the pointer again. The position is set last because it
    // is relative to the new parent.
    setDragged(false);
    object()->snapTo(pile);
    object()->setLocalPosition(kOutOfSight);
}

void Item::activateItem() {
    if (!player) player = RunData::friendMngr->hero();
    const Ref<Player> target = player ? aim(*player) : nullptr;
    // On the queue, so that the play outlives the card's move to a pile but not the fight.
    if (target) RunData::queue->start(execSkill->runSkillPlayer(player, target, slot, isLocked()));
}

} // namespace vell
