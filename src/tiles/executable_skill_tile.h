#pragma once

#include "tiles/queue.h"
#include "tiles/skill_traits.h"

namespace vell {

class Item;
class Player;
struct SkillTile;

/// The slot number of a play that does not come from the grid: a weapon's spell or a unit's own skill.
inline constexpr int kNoGridSlot = 9999;

/// The side of a card that plays: a copy of its definition's traits, which `init` refreshes and modifiers
/// change. It lies beside an `Item`. A play whose caster or target is gone leaves out what needed them.
class ExecutableSkillTile : public Component, public SkillTraits {
public:
    /// Plays that a `discardAfterPlay` card has in one fight.
    static constexpr int kPlaysBeforeExhaust = 3;
    /// Ends a sweep whose cards would give one another plays for ever.
    static constexpr int kMostPlaysInSweep = 99;
    /// Where a unit is hit, from its feet.
    static constexpr Vec3 kChestOffset{0, 0.75f, 0};

    bool isUpgraded = false;
    /// Upgraded until the fight ends.
    bool isTempUpgraded = false;
    /// Destroyed when the fight ends.
    bool isTemporary = false;
    /// Plays left in this sweep.
    int instances = 0;
    /// Attacks left in the play under way.
    int tempNumAtkTimes = 0;
    int damageGainedFromKills = 0;
    int maxNumTimesBeforeDiscard = kPlaysBeforeExhaust;
    bool markedForConsumption = false;
    /// Its hits cast no weapon spells.
    bool fromWpn = false;
    /// The play costs half and its next hit deals half; that hit clears it.
    bool doHalf = false;

    /// The definition in play as of the last `init`.
    SkillTile* skillReference = nullptr;
    /// The caster.
    Ref<Player> player;
    /// Null on the cards of units and weapons, which are never seen.
    Ref<Text> chargeTxt;

    void onStart() override;

    Ref<Item> item() const;
    /// The card's definition, or its upgrade if the card is upgraded and there is one.
    SkillTile* definitionInPlay() const;
    void checkReferences();
    /// Takes the traits afresh from the definition in play, which undoes all modifiers.
    void init();
    /// One play to come, and undimmed.
    void restoreInstances();
    /// A dimmed card has no play left in this sweep.
    void setColorDim(bool dim);
    void showCharges();

    /// A play of the hero's, from the grid or from a weapon. It holds the sweep while it lasts.
    Routine runSkillPlayer(Ref<Player> ourPlayer, Ref<Player> target, int slotID, bool isLocked);
    /// A unit's play in its turn: no modifiers, no piles, and its hits can miss.
    Routine runSkillEnemy(Ref<Player> caster, Ref<Player> target, int slotID);
    /// Whether `runSkillPlayer` is under way.
    bool isPlaying() const { return playing_.use_count() > 1; }
    bool hasPlayLeft() const { return instances > 0 && playsInSweep_ < kMostPlaysInSweep; }

    /// Also keeps the result in `manaCost`.
    int calcManaCost();

    /// One hit's damage before criticals, halving and resistances. Two artifacts make each call cost a point
    /// of mana or raise `addDmgModPct`.
    float calculateDmgFromCards(Ref<Player> target);
    float checkDmgFromCellPos(float dmg) const;

private:
    bool castByHero() const;

    // card_play.cpp
    int currentSlot(int slotID) const;
    bool isReleasedByItsHits() const;
    void checkRepeat(int slotID);
    void checkApplySecondFreeHitArtifact();
    void checkPlayerBuffs();
    int countAttacks(int slotID);
    Routine windUp(Ref<Player> target);
    void strikeAsHero(Ref<Player> target);
    void spendCharge();
    void checkExhaustDiscardAfterPlay(int slotID);
    void leaveGrid(Ref<Object> pile);

    // card_unit_play.cpp
    Ref<Player> strikeAsUnit(Ref<Player> target);
    bool checkMiss(Ref<Player> target);
    void summonIllusions();

    // card_hits.cpp
    bool payMana();
    void doAnim();
    void playSfx();
    void Attack(Ref<Player> target);
    void splitAtk();
    void normalAtk(Ref<Player> target);
    void OnSelf(Ref<Player> unit);
    void summon();
    void createFx(Ref<Player> target);
    void createProjectile(Ref<Player> target);
    void arm(Ref<Object> hit, Vec3 from, Ref<Player> target, bool flies);

    /// Each play under way keeps a copy.
    Queue::Activity playing_ = std::make_shared<int>();
    int playsInSweep_ = 0;
};

} // namespace vell
