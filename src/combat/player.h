#pragma once

#include "combat/hit_type.h"
#include "combat/unit.h"
#include "services/run_data.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vell {

class DmgNumPool;
class ExecutableSkillTile;
class HPandManaBar;
class Item;
class Player;
class PlayersBars;
class StatusEffectHolder;
class StatusEffects;

enum class statType { strength, agility, intelligence, wisdom };

using PlayerList = std::vector<Ref<Player>>;

/// One combatant: the hero, a recruit, an enemy, a monster that joined, a summon or an illusion.
///
/// Nothing here fails. Outside a fight a unit has no bars and therefore no statuses: it can still be hurt and
/// healed, and whatever would be shown is left out. Without a party, the hero counts as having no artifacts.
class Player : public Component, public UnitTraits {
public:
    /// What `findIndexInParty` gives for a stranger.
    static constexpr int kNotInParty = 99;
    static constexpr int kHpPerStrength = 10;
    /// The tag and the name of the hero's object.
    static constexpr std::string_view kHeroTag = "Player";

    /// Makes `object` a unit of `kind`, with its skill cards but no figure. For the builder of a template.
    static Ref<Player> furnish(Ref<Object> object, Unit* kind);

    Unit* unit = nullptr;
    playerClass _playerClass = playerClass::warrior;
    /// Parked between fights, or only on show: it has no bars and does not act.
    bool forRefOnly = false;
    /// An `enemy` that fights for the party.
    bool isConvertedEnemy = false;
    bool isSummon = false;
    bool isIllusion = false;
    bool isAlive = true;

    /// The cards from which it picks in its own turn.
    std::vector<Ref<Item>> enemySkills;
    /// The card through which its weapons cast.
    Ref<Item> castFromWpn;

    /// The figure in use. Every figure moves by the unit's one animator.
    Ref<Object> playerManequin;
    // Figures by class: warrior, wizard.
    std::vector<Ref<Object>> playerManequins;
    std::vector<Ref<Object>> allyManequins;
    const Sprite* assignedSprite = nullptr;
    Ref<Animator> animator;

    /// The object of the unit that it attacks.
    Ref<Object> target;
    Ref<Player> lastAttacker;
    /// Hits taken since its last mana regeneration.
    int hitCounter = 0;

    int playersHp = 0;
    int playerHpMax = 0;
    int playersMana = 0;
    int playerManaMax = 0;
    int bonusHPFromArtifact = 0;
    /// An ally's hit points for each point of the hero's wisdom.
    int wisdomMod = 15;
    int bonusHpFromPlayer = 0;
    int bonusDmgFromPlayer = 0;
    int bonusHpFromGear = 0;
    int previousGearHPBonus = 0;
    int previousWisBonus = 0;

    int playerLv = 1;
    /// Towards the next level.
    int playerExp = 0;

    int gearDmg = 0;
    int gearDmgRange = 0;
    float critChance = 0;
    float dmgResistance = 0;

    // An attribute's total is its current value (base and artifacts), its level-up points and its gear bonus.
    int current_str = 0, current_agi = 0, current_int = 0, current_wis = 0;
    int _strLvUpStat = 0, _agiLvUpStat = 0, _intLvUpStat = 0, _wisLvUpStat = 0;
    int _strBonus = 0, _agiBonus = 0, _intBonus = 0, _wisBonus = 0;

    Ref<PlayersBars> barMaker;
    Ref<Image> hpBar;
    Ref<Image> manaBar;
    Ref<DmgNumPool> dmgPool;
    Vec3 dmgTextLoc{};
    Ref<Object> sleepingFx;
    Ref<Object> stunnedFx;

    // Kind and side (player.cpp)

    bool isHero() const { return !enemy && !ally && !isSummon; }
    bool isPlainEnemy() const { return enemy && !isConvertedEnemy; }
    /// The living units of its own side, itself included, in slot order.
    PlayerList livingSide() const;
    PlayerList livingOpponents() const;
    int findIndexInParty() const;
    Vec3 position() const { return object()->position(); }

    // Life cycle (player.cpp)

    void setupPlayer();
    void initializePlayer();
    void setInitialHpManaPlayer();
    void setInitialHpManaEnemy();
    void setRefAndMakeNotPlayable();
    /// Hit points and mana stay as they were.
    void removeRefAndMakePlayable();
    void setPointable(bool pointable);
    /// Gives it a card of its own for `skill`, at the end of `enemySkills`.
    Ref<Item> addSkill(SkillTile* skill);

    void setTarget(Ref<Object> chosenTarget) { target = chosenTarget; }
    void setLastAttacker(Ref<Player> lastAtkr) { lastAttacker = lastAtkr; }
    void deselectPlayerEnemy();

    /// "Atk1", "Cast", "Hurt" or "Death". The animator returns to "Idle" by itself.
    void doAnimation(std::string_view anim);
    void createDeathPoof();

    void onCreate() override;
    void onPointerEnter(const PointerEvent&) override;
    void onPointerExit(const PointerEvent&) override;

    // Attributes, gear and levels (player_stats.cpp)

    void setPlayerBaseStats(int str, int agi, int intel, int wis);
    void setInitialStats();
    /// Also moves the current hit points by any change in those that gear gives, without a floor.
    void calculateGearBonus();
    void updatePlayerHPValues();
    void updatePlayerValues();
    int getUnitTotalStat(statType stat) const;
    /// The part of an attribute that level-ups have given.
    int& levelUpPoints(statType stat);
    int getLowestAttribueValue() const;
    int getHighestAttributeValue() const;
    /// `hpBonus` is the hero's wisdom total.
    void setBonusHPFromPlayer(int hpBonus);
    int getWisdomHPMod() const { return wisdomMod; }
    /// With `hauntedSkull` it also lowers the current hit points to the result.
    int hpMaxEqn();
    int manaMaxEqn() const;
    /// Entry 0 raises the hit points of enemies, entry 1 their damage.
    static std::array<float, 10> checkAscensionBonus();

    int getBaseAndGearDmg();
    int getBaseAndIntDmg();
    int getGearDmg();
    /// Makes one random draw.
    float calculateDmgFromGear(bool isPhysical) const;
    float determineCrit();

    /// Whether `expToNextLv` knows a level above the present one.
    bool hasNextLevel() const { return playerLv + 1 < countOf(expToNextLv); }
    bool checkPlayerLvUp();
    /// Ignores the allies' level cap and changes nothing.
    bool checkPlayerLvUpReadOnly() const;
    void gainPlayerExp(int gainz) { playerExp += gainz; }

    // Damage (player_damage.cpp)

    /// Returns when everything the hit sets off, deaths included, is over.
    void takeDamage(float dmgTaken, bool isPhysical, bool pure, bool crit, float splashPct, Color colorText,
                    bool fromStatusEffect);
    /// Damage that passes every defence and provokes no reaction.
    void takeStatusDamage(float dmgTaken, bool crit = false);
    /// Plain magical damage: no critical hit and no splash.
    void takeMagicalDamage(float dmgTaken);
    /// What a hit would take from it. Every call counts as a hit and uses up barriers.
    float calculateDmg(float dmgTaken, bool isPhysical, bool pure);
    float PlayersDmgRedFromBuffs(statusType status) const;
    float PlayersDmgRedFromBarrier(statusType status, float damage);
    void splashDmgTaken(float dmg, bool isPhysical);
    void hurtAnim() { doAnimation("Hurt"); }
    void innateStatusEffectOnHit(float dmgTaken);
    void statusEffectOnHit();

    // Death (player_death.cpp)

    void checkIsDead();
    void statusEffectOnDeath();
    static void checkAddHPBonusFromKillsArtifact();

    // Healing and mana (player_mana.cpp)

    void heal(float healAmt);
    /// Spends the mana when it answers true.
    bool hasEnoughMana(int manaCost);
    void notEnoughMana();
    void removeMana(float amt);
    void gainMana(float amt);
    void restoreAllMana() { playersMana = playerManaMax; }
    /// May exceed the maximum.
    void regenMana(float manaAmt, bool withText);
    void regenManaAfterTurn();

    // Statuses (player_status.cpp)

    /// Null outside a fight.
    Ref<StatusEffects> GetStatusEffects() const;
    /// Its statuses in the order they were applied: a copy, and empty outside a fight.
    std::vector<Ref<StatusEffectHolder>> statusHolders() const;
    /// This unit applies `effects` to `victim`, who may resist the debuffs. One that would not fit is passed
    /// over before any roll.
    void checkAddStatusEffect(Ref<Player> victim, const StatusList& effects, int addEffTime);
    bool checkResistStatusEff(Ref<Player> victim);
    /// This unit applies `effect` to `victim` with its own status damage and crit chance, unresisted. False
    /// when it does not fit.
    bool inflictStatus(Ref<Player> victim, const StatusEffect* effect, int duration);
    /// False, with nothing done, outside a fight or when this unit holds the most stacks of its name.
    bool addStatusEffect(const StatusEffect* effect, int duration, int dmg, int crit);
    /// Whether one more stack of `effect` fits on this unit (`StatusEffects::kMostStacks`).
    bool hasRoomForStatus(const StatusEffect& effect) const;
    int getStatusDmg(const StatusEffect* statEff) const;
    int getStatusCritChance() const;
    void checkInnateStatusEffect();
    int GetTotalStatusEffects(bool isDebuffs) const;
    int getMissChanceFromDebuffs() const;
    bool checkSpecificStatusEff(statusType status) const;
    bool checkHasInnateStatusEffect(innateStatusType status) const;
    // Each also shows its marker when it answers true.
    bool isSleeping();
    bool isStunned();
    // Both run the expiry effects.
    void ClearStatusBuffs();
    void ClearStatusDebuffs();
    void enableSleep(bool on);
    void enableStunned(bool on);
    void assignFX();

    // Its own turn (player_turn.cpp)

    /// Picks a skill and a target and starts the play, whichever side it is on.
    void enemyAttack();
    void checkBeginRoundArtifacts();
    void checkBeginTurnArtifacts();
    void checkBuffsTurnStart();
    void checkBuffFromArtifact();

    // What its hits set off, before the victim takes the damage (player_weapon.cpp)

    void checkWpnBuffEffects(Ref<Player> victim, float dmgAmt, bool fromWpn, bool castOnSelf, HitType type);
    void doWpnBuffEffect(Ref<Player> victim, const StatusEffect* buff, float dmgAmt, HitType type);
    /// Skipped without a living target.
    void castSpellFromWpn(SkillTile* skill);
    void checkPlayersSkillBuffEffect(Ref<Player> victim, float dmgAmt, HitType type);

    // Bars and floating texts (player_readouts.cpp)

    void createBars();
    void moveBars(Vec3 location);
    void UpdateHpBar();
    void UpdateManaBar();
    void setPlayerDmgTextLoc();
    Vec3 getDmgTextLoc() const { return dmgTextLoc; }
    void getDmgPool();
    /// The colour is one of the tags that `DmgNum` knows.
    void dmgText(std::string nums, Vec3 pos, Color textColor);
    /// Floats a text under the unit's bars.
    void showText(std::string text, Color textColor);
    /// The same for a row of the MISC table.
    void showNotice(int miscRow, Color textColor = colors::kWhite);

private:
    void chooseFigure();
    Ref<Item> makeCard(SkillTile* skill);
    Ref<ExecutableSkillTile> readyCard(Ref<Item> card);
    Ref<HPandManaBar> combinedBar() const;

    void addWornGear(int partyIndex);
    void addHeroBonuses();
    void shareWisdom();
    bool hasExpForNextLevel() const;

    bool comboBreakerHolds() const;
    void showHurt(bool crit);
    void returnDamage(float amount);
    void receiveAdditionalStatuses(const StatusEffect& source);

    void dieAsEnemy();
    void dieAsFriend();
    void runDeathEffect(const StatusEffect& effect);
    void explodeCorpse(const StatusEffect& effect);

    int extraManaRegen() const;
    int rollExtraBuffTurns(Ref<Player> victim);

    Ref<Item> chooseSkill();
    Ref<Player> chooseEnemyToAttack();
    Ref<Player> chooseFriendToAttack();

    void rollWeaponBuff(Ref<Player> victim, const StatusEffect* buff, float dmgAmt, HitType type);
    void rollWeaponSpells(const std::vector<SkillTile*>& spells);
    void stealLife(Ref<Player> victim, const StatusEffect& effect, float dmgAmt, HitType type);

    /// Set while it takes damage that was returned to it, which is not returned again.
    bool takingReturnedDamage_ = false;
};

/// The units of `slots` that are there and alive, in order.
PlayerList livingOf(const PlayerList& slots);

} // namespace vell
