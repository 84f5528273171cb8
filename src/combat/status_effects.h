#pragma once

#include "combat/status_effect.h"

#include <algorithm>
#include <string>
#include <vector>

namespace vell {

class Player;

/// One applied instance of a status, and its icon. Of several instances of one definition only one icon is
/// shown; it carries the stack count and the sum of their barriers.
class StatusEffectHolder : public Component {
public:
    bool showTip = true;
    const StatusEffect* statusEffect = nullptr;
    int numTurnsOfEffect = 0;
    /// For each stack and tick.
    int effectDamage = 0;
    int critChance = 0;
    int barrierAmt = 0;

    Ref<Image> icon;
    Ref<Text> amtTxt;
    Ref<Text> barrierTxt;

    void updateText(int stacks);
    void updateBarrierText(int points);

    void onPointerEnter(const PointerEvent&) override;
    void onPointerExit(const PointerEvent&) override { hideTip(); }
    void onDisable() override { hideTip(); }

private:
    void hideTip();

    bool tipShown_ = false;
};

/// The statuses of one unit for one fight. Whatever a tick or an expiry sets off may add and remove statuses
/// while they are walked. A unit holds at most `kMostStacks` of one name; an application beyond it is
/// refused.
class StatusEffects : public Component {
public:
    /// Abilities that copy or double the debuffs a unit holds feed on the stacks they make, so stacks grow
    /// geometrically with the hits, and two enemies can multiply each other's without end within one frame.
    /// Only such growth comes near this many. It keeps the count within three digits, and the list that every
    /// application walks within a few thousand.
    static constexpr int kMostStacks = 999;

    struct StackCount {
        std::string statusName;
        int count = 0;
    };

    /// Buffs and debuffs, in the order they were applied.
    std::vector<Ref<StatusEffectHolder>> statusEffectsList;
    /// In the order the names first appeared; an entry stays when its last stack has gone.
    std::vector<StackCount> amtStatus;
    /// An object with a `StatusEffectHolder`.
    const Prefab* statusEffectPrefab = nullptr;
    /// The parent of every icon.
    Ref<Object> deBuffBar;
    Ref<Object> ownerOfBar;

    void setOwnerOfStatusBar(Ref<Object> unitObject) { ownerOfBar = unitObject; }
    /// Whether one more stack of `effect`'s name fits; it reads the count alone, so a refusal costs nothing.
    bool hasRoomFor(const StatusEffect& effect) const;
    void createAndAddStatusEffect(const StatusEffect* effect, int duration, int dmg, int critChance);

    /// Deals every status's damage and healing per turn.
    void takeDmgFromStatus();
    /// Takes `dcrAmt` turns off the debuffs or the buffs, and lets those that run out expire.
    void decreaseDurationOfStatus(int dcrAmt, bool isDebuff);
    void updateRenewableBarrier();
    /// Drops the barriers that are used up.
    void updateBarrierStatusAmt();
    /// Brings the icons and their numbers up to date.
    void updateAmountStatus();

    int GetAmtStatusType(statusType status) const;
    int getAmtAllStatus(bool isDebuff) const;

private:
    template <class Test>
    int countWhere(Test test) const {
        return static_cast<int>(std::ranges::count_if(
            statusEffectsList, [&](Ref<StatusEffectHolder> holder) { return test(*holder->statusEffect); }));
    }

    Ref<Player> owner() const;
    int barrierOf(const std::string& statusName) const;
    int& stacksOf(const std::string& statusName);
    Ref<StatusEffectHolder> newestNamed(const std::string& statusName) const;
    float dealTickDamage(const StatusEffectHolder& holder, int stacks);
    void immolate(const StatusEffect& effect);
    void runExpiryEffect(const StatusEffect& effect);
    void remove(Ref<StatusEffectHolder> holder);
};

} // namespace vell
