/*
 * Plays a turn for units that act on their own, and applies the artifacts and buffs that trigger
 * as rounds and turns begin. enemyAttack gives up for a sleeping, stunned or skill-less unit;
 * otherwise it lets chooseSkill pick a card, readies it, picks a victim on the other side and
 * starts the skill. Plain enemies aim at the party, other units at the enemies. The picks are
 * random with limited re-rolls, so an unsuitable one can remain and the callers have to allow for
 * that.
 */
#include "combat/player.h"

#include "combat/friendly_manager.h"
#include "combat/notices.h"
#include "combat/status_effects.h"
#include "combat/surroundings.h"
#include "run/owned_artifacts.h"
#include "services/percent_roll.h"
#include "tiles/deck.h"
#include "tiles/executable_skill_tile.h"
#include "tiles/item.h"
#include "tiles/skill_tile.h"
#include "tiles/tile_generator.h"

#include <algorithm>

namespace vell {
namespace {

constexpr int kMostSkillRerolls = 20;
constexpr int kMostTargetRerolls = 10;
/// Below this share of its hit points a unit is worth healing.
constexpr float kHurtShare = 0.8f;
constexpr int kChanceToAttackAlly = 25;

constexpr int kSwordCard = 0;
constexpr int kChaosCard = 10;
constexpr int kManaBurn = 5;
constexpr float kHealingAtTurn = 4;

/// A random one of a unit's cards, which may be drawn again while it does not suit.
class SkillPick {
public:
    // Keeps a reference to the cards, so they must outlive the pick, and there must be at least
    // one; enemyAttack has ruled out an empty list.
    explicit SkillPick(const std::vector<Ref<Item>>& cards) : cards_(cards), card_(rng().pick(cards)) {}

    Ref<Item> card() const { return card_; }

    /// Whether the limit of re-rolls was reached.
    template <class Test>
    bool rerollWhile(Test unsuitable, std::string_view reason = {}) {
        int rerolls = 0;
        for (; rerolls < kMostSkillRerolls && unsuitable(*card_->skill); ++rerolls) {
            if (!reason.empty()) logInfo("{}", reason);
            card_ = rng().pick(cards_);
        }
        // The last draw is not tested again, so twenty re-rolls count as reaching the limit
        // whatever card came last.
        return rerolls == kMostSkillRerolls;
    }

private:
    const std::vector<Ref<Item>>& cards_;
    Ref<Item> card_;
};

bool needsHealing(Ref<Player> unit) {
    // 79 of 100 hit points count as hurt, 85 do not.
    return unit->playerHpMax * kHurtShare > unit->playersHp;
}

/// A random position from `first` on, drawn again a few times while the unit there sleeps.
int pickAwake(const PlayerList& units, int first) {
    int index = rng().range(first, countOf(units));
    // Can still end on a sleeper, which is why both callers ask isSleeping again.
    for (int rerolls = 0; rerolls < kMostTargetRerolls && units[index]->isSleeping(); ++rerolls)
        index = rng().range(first, countOf(units));
    return index;
}

/// The position of the most wounded unit that is awake, or `fallback` when none is hurt.
int mostWounded(const PlayerList& units, int fallback) {
    // Starting at 1 leaves out units at full health, and a tie keeps the earlier unit: 30 of 60
    // stays ahead of a later 50 of 100.
    float lowestShare = 1;
    for (int index = 0; index < countOf(units); ++index) {
        const float share = static_cast<float>(units[index]->playersHp) / units[index]->playerHpMax;
        if (share >= lowestShare || units[index]->isSleeping()) continue;
        lowestShare = share;
        fallback = index;
    }
    return fallback;
}

void burnMana(Player& victim) {
    victim.playersMana = std::max(0, victim.playersMana - kManaBurn);
    victim.UpdateManaBar();
    // Shows the full 5 even if less mana was left to burn.
    victim.showText(std::to_string(-kManaBurn), colors::kBlue);
    victim.takeDamage(kManaBurn, false, true, false, 0, colors::kRed, false);
}

} // namespace

void Player::enemyAttack() {
    // Both are asked before returning, so a unit that is asleep and stunned gets both markers and
    // both notices.
    const bool sleeps = isSleeping();
    const bool stunned = isStunned();
    if (sleeps) showNotice(notice::kAsleep);
    if (stunned) showNotice(notice::kStunned);
    if (sleeps || stunned || enemySkills.empty()) return;

    const Ref<ExecutableSkillTile> card = readyCard(chooseSkill());
    const Ref<Player> victim = isPlainEnemy() ? chooseFriendToAttack() : chooseEnemyToAttack();
    if (!victim) return;
    // Set before the skill starts, because castSpellFromWpn takes its victim from target.
    target = victim->object();
    start(card->runSkillEnemy(this, victim, kNoGridSlot));
}

Ref<ExecutableSkillTile> Player::readyCard(Ref<Item> card) {
    card->execSkill->player = this;
    card->execSkill->init();
    card->execSkill->instances = 1;
    return card->execSkill;
}

/// Each rule gets its re-rolls once, so a later rule may undo an earlier one.
Ref<Item> Player::chooseSkill() {
    const PlayerList side = livingSide();
    const bool sideIsFull = countOf(side) >= CombatSide::kMostLivingUnits;
    // Illusions are counted against the side of the plain enemies, which is the unit's own side
    // only if it is one of them.
    const bool enemiesAreFull =
        isPlainEnemy() ? sideIsFull : countOf(livingOpponents()) >= CombatSide::kMostLivingUnits;
    const bool tunnelVision = checkSpecificStatusEff(statusType::tunnelVision);

    SkillPick pick(enemySkills);
    pick.rerollWhile([&](const SkillTile& skill) {
        // On a full side a plain enemy may still keep a summoning skill, provided it also does
        // damage.
        return !skill.summons.empty() && sideIsFull && (!isPlainEnemy() || skill.baseAtkDmg == 0);
    });
    pick.rerollWhile([&](const SkillTile& skill) { return skill.summonsIllusion && enemiesAreFull; });
    pick.rerollWhile([&](const SkillTile& skill) { return skill.summonsIllusion && isIllusion; },
                     "illusion trying to make illusion, picking new skill");
    pick.rerollWhile(
        [&](const SkillTile& skill) {
            return tunnelVision && (skill.summonsIllusion || !skill.summons.empty());
        },
        "tunnel vision, forcing to pick new skill");
    pick.rerollWhile([&](const SkillTile& skill) { return skill.manaCost > playersMana; });

    // A unit with a single skill may heal at any time, since it has nothing else to draw.
    const bool mayHeal =
        countOf(enemySkills) < 2 || (!tunnelVision && std::ranges::any_of(side, needsHealing));
    const bool gaveUp =
        pick.rerollWhile([&](const SkillTile& skill) { return skill.baseHealingAmt > 0 && !mayHeal; });
    // Falls back on the first skill without testing it against the rules above.
    return gaveUp ? enemySkills.front() : pick.card();
}

/// Null rather than a sleeper: the party does not wake enemies by accident.
Ref<Player> Player::chooseEnemyToAttack() {
    const PlayerList enemies = livingOpponents();
    if (enemies.empty()) return nullptr;
    int index = pickAwake(enemies, 0);
    if (enemies[index]->isSleeping()) {
        enemies[index]->showNotice(notice::kAsleep);
        return nullptr;
    }
    // Comes after the sleeper check, so index is awake and can serve as the fallback when nobody
    // is hurt.
    if (heroOwns(artifactType::bloodThirstAllies)) index = mostWounded(enemies, index);
    logInfo("rand enemy index for ally to atk is {}", index);
    return enemies[index];
}

Ref<Player> Player::chooseFriendToAttack() {
    const PlayerList friends = livingOpponents();
    const bool wantsAlly =
        rollPercent() < kChanceToAttackAlly || checkSpecificStatusEff(statusType::tunnelVision);
    // The pick leaves out position 0, so it takes two units to have a choice at all. If it ends on
    // a sleeper, the attack goes to the hero instead.
    if (wantsAlly && countOf(friends) >= 2) {
        const Ref<Player> victim = friends[pickAwake(friends, 1)];
        if (!victim->isSleeping()) return victim;
    }
    return RunData::friendMngr->hero();
}

void Player::checkBeginRoundArtifacts() {
    for (const Artifact* artifact : unit->listOfArtifacts) {
        if (artifact->_artifactType == artifactType::chaosAtStart)
            RunData::tileGen->createSwordAtStart(kChaosCard);
        if (artifact->_artifactType == artifactType::swordAtStart)
            RunData::tileGen->createSwordAtStart(kSwordCard);
    }
}

void Player::checkBeginTurnArtifacts() {
    for (const Artifact* artifact : unit->listOfArtifacts) {
        if (artifact->_artifactType == artifactType::healHpAtTurn) heal(kHealingAtTurn);
        if (artifact->_artifactType != artifactType::burnEnemyMana) continue;
        // The living are listed anew for each artifact, so a victim killed by one burn is not
        // burned by the next.
        for (const Ref<Player> victim : livingOpponents()) {
            if (!victim->isSleeping()) burnMana(*victim);
        }
    }
}

void Player::checkBuffsTurnStart() {
    for (const Ref<StatusEffectHolder> holder : statusHolders()) {
        if (holder->statusEffect->status != statusType::extraTileDraw) continue;
        logInfo("have extra tile draw");
        // Each extraTileDraw status counts, so two of them raise the choice twice.
        RunData::deck->incrMaxChoice();
    }
}

void Player::checkBuffFromArtifact() {
    if (isHero()) grantArtifactStatuses(artifactType::reactiveScale);
}

} // namespace vell
