/*
 * Builds a unit, decides which side it fights on, and takes it in and out of play. A template is
 * furnished with traits and skill cards; on creation a unit gets its figure, stats and gear first,
 * and only then its hit points and mana. A parked unit returns through the same set-up, but
 * without the refill that creation gives the party. The lists of living units come from the two
 * managers and are empty while no manager is registered.
 */
#include "combat/player.h"

#include "combat/effects.h"
#include "combat/enemy_manager.h"
#include "combat/friendly_manager.h"
#include "combat/input_detection.h"
#include "combat/players_bars.h"
#include "combat/surroundings.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "run/player_inventory.h"
#include "services/sound_manager.h"
#include "tiles/executable_skill_tile.h"
#include "tiles/item.h"
#include "tiles/tip.h"

namespace vell {
namespace {

/// `expToNextLv` of everyone but the hero.
const std::vector<int> kEnemyExpToNxtLv{0, 0, 300, 1000, 1800, 2700, 9999};
// An absolute height in the scene, which replaces the unit's own y instead of being added to it.
constexpr float kDeathPoofHeight = 0.2f;

PlayerList livingEnemies() {
    return RunData::enemyMngr ? RunData::enemyMngr->getAliveEnemies() : PlayerList{};
}

PlayerList livingFriends() {
    return RunData::friendMngr ? RunData::friendMngr->getAliveFriends() : PlayerList{};
}

} // namespace

// The result is a copy, so callers may loop over it while deaths empty the slots. A unit that dies
// during such a loop stays in the copy, so test `isAlive` again where that matters.
PlayerList livingOf(const PlayerList& slots) {
    PlayerList living;
    for (const Ref<Player> slot : slots) {
        if (slot && slot->isAlive) living.push_back(slot);
    }
    return living;
}

Ref<Player> Player::furnish(Ref<Object> object, Unit* kind) {
    object->add<PlayersBars>();
    const Ref<Player> player = object->add<Player>();
    // The traits must be in place before `isHero()` is asked, since it reads `enemy` and `ally`.
    static_cast<UnitTraits&>(*player) = kind->body.traits;
    player->unit = kind;
    if (player->isHero()) object->name = object->tag = kHeroTag;
    for (SkillTile* skill : kind->body.enemySkills) player->addSkill(skill);
    player->castFromWpn = player->makeCard(nullptr);
    return player;
}

/// A unit's cards only ever play, so they have no picture and stay hidden.
Ref<Item> Player::makeCard(SkillTile* skill) {
    const Ref<Object> holder = Object::create("Skill", object());
    holder->setActive(false);
    const Ref<Item> card = holder->add<Item>();
    card->execSkill = holder->add<ExecutableSkillTile>();
    card->skill = skill;
    card->slot = kNoGridSlot;
    card->player = card->execSkill->player = this;
    return card;
}

Ref<Item> Player::addSkill(SkillTile* skill) {
    return enemySkills.emplace_back(makeCard(skill));
}

// A converted enemy counts as a friend here, because only a plain enemy is looked up on the
// enemies' side.
PlayerList Player::livingSide() const {
    return isPlainEnemy() ? livingEnemies() : livingFriends();
}

PlayerList Player::livingOpponents() const {
    return isPlainEnemy() ? livingFriends() : livingEnemies();
}

int Player::findIndexInParty() const {
    const int index = RunData::playerInv ? indexOf(RunData::playerInv->playerUnits, object()) : -1;
    return index < 0 ? kNotInParty : index;
}

// The order matters: `hpMaxEqn` and `manaMaxEqn` may run only once `setupPlayer` has set the stats
// and gear. An enemy summon gets its values twice, and the second call wins.
void Player::onCreate() {
    setupPlayer();
    setInitialHpManaPlayer();
}

void Player::setupPlayer() {
    animator = sibling<Animator>();
    if (isHero()) {
        _playerClass = RunData::playersClass;
    } else {
        expToNextLv = kEnemyExpToNxtLv;
    }
    // A converted enemy also takes this branch, but `setInitialHpManaEnemy` returns at once for
    // it, so its present hit points survive.
    if (enemy) {
        setInitialHpManaEnemy();
    } else {
        initializePlayer();
    }
    if (!forRefOnly) {
        if (!isPlainEnemy()) createBars();
        getDmgPool();
    }
    assignedSprite = unit->sprite;
}

void Player::initializePlayer() {
    if (isHero()) chooseFigure();
    setInitialStats();
    calculateGearBonus();
}

void Player::chooseFigure() {
    const int chosen = static_cast<int>(_playerClass);
    // A class without a figure leaves all figures as they are.
    if (chosen >= countOf(playerManequins)) return;
    playerManequin = playerManequins[chosen];
    for (const Ref<Object> figure : playerManequins) figure->setActive(figure == playerManequin);
}

void Player::setInitialHpManaPlayer() {
    if (isPlainEnemy() && !isSummon) return;
    // A summon with 50 `HP` and a bonus of 30 starts with 80, both as current and as maximum.
    playersHp = playerHpMax = isSummon ? bonusHpFromPlayer + unit->HP : hpMaxEqn();
    if (isSummon || isConvertedEnemy) {
        playersMana = unit->mana;
        playerManaMax = unit->manaMax;
    } else {
        playersMana = playerManaMax = manaMaxEqn();
    }
}

void Player::setInitialHpManaEnemy() {
    if (!isPlainEnemy()) return;
    // Entry 0 is a fraction and the result is cut to a whole number: 50 `HpMax` with 0.25 gives
    // 62.5, so 62.
    playersHp = playerHpMax = static_cast<int>(unit->HpMax * (1 + checkAscensionBonus()[0]));
    playersMana = unit->mana;
    playerManaMax = unit->manaMax;
}

void Player::setRefAndMakeNotPlayable() {
    forRefOnly = true;
    if (animator) animator->setEnabled(false);
}

void Player::removeRefAndMakePlayable() {
    // Cleared before `setupPlayer`, which would otherwise skip the bars and the damage numbers.
    forRefOnly = false;
    target = nullptr;
    lastAttacker = nullptr;
    isAlive = true;
    setPointable(true);
    setupPlayer();
    if (animator) {
        animator->setEnabled(true);
        animator->reset();
    }
}

void Player::setPointable(bool pointable) {
    if (const Ref<Collider> collider = sibling<Collider>()) collider->setEnabled(pointable);
}

void Player::deselectPlayerEnemy() {
    target = nullptr;
    if (RunData::inputDetection) RunData::inputDetection->disableSelectionArrow();
}

// `checkIsDead` clears `isAlive` before it asks for "Death", so that trigger has to pass even for
// a dead unit.
void Player::doAnimation(std::string_view anim) {
    // The dead stay down, whatever still hits them.
    if (animator && (isAlive || anim == "Death")) animator->setTrigger(anim);
}

void Player::createDeathPoof() {
    if (const Ref<EnemyManager> enemies = RunData::enemyMngr) {
        const Vec3 at = position();
        createVFX(isPlainEnemy() ? enemies->deathPoofEnemy : enemies->deathPoofAlly,
                  {at.x, kDeathPoofHeight, at.z});
    }
    RunData::soundManager->enemyDeathPoofsfx();
    // Only the figure is hidden; the unit's object stays active.
    if (playerManequin) playerManequin->setActive(false);
}

void Player::onPointerEnter(const PointerEvent&) {
    if (!RunData::tip || RunData::PlayerInventoryOpen || RunData::skillTreeInventoryOpen) return;
    RunData::tip->Activate(nullptr, nullptr, nullptr, this, false);
}

void Player::onPointerExit(const PointerEvent&) {
    hideTooltip();
}

} // namespace vell
