#pragma once

#include "combat/status_effect.h"
#include "tiles/queue.h"

#include <array>

namespace vell {

class Item;
class Player;

enum class Ability {
    ChainLightning,
    BouncingFlask,
    DblDebuff,
    DarkPrism,
    AbilityLock,
    ChainLightningUpg,
    BouncingFlaskUpg,
    DblDebuffUpg,
    DarkPrismUpg,
    ConfusePlayer,
    RandAllyAtk,
};

/// The definition of an extra effect that a hit may set off.
struct AbilityOnCastDefinition {
    Ability thisAbility = Ability::ChainLightning;
    /// Shown on each unit that it touches.
    const Prefab* fx = nullptr;
    /// What the bouncing flask draws from.
    StatusList statusEffectsFromAbility;
    /// A hit casts it on a roll of at most this.
    int castChance = 100;
    /// 1 makes two random allies attack instead of one.
    int upgradeValue = 0;

    void read(Fields& fields);
};

using AbilityList = std::vector<AbilityOnCastDefinition*>;

/// One cast of an ability, on an object of its own that goes when the cast is over. All but the lock and the
/// confusion release the queue at their end.
class AbilityOnCast : public Component, public AbilityOnCastDefinition {
public:
    explicit AbilityOnCast(const AbilityOnCastDefinition& definition) : AbilityOnCastDefinition(definition) {}

    /// Makes a cast at the target and runs it.
    static void cast(const AbilityOnCastDefinition& definition, Ref<Player> caster, Ref<Player> target);

    /// The chain lightning's last two jumps.
    std::array<Vec2, 3> line{};
    float abilityDmg = 10;
    Ref<Player> initialTarget;
    Ref<Player> sourceOfCast;

    void assignTarget(Ref<Player> caster, Ref<Player> target);
    void executeAbility();

private:
    Routine chainLightning(int bounces, float extraDamage);
    Routine bouncingFlask(int touches);
    Routine dblDebuff(int chance);
    void darkPrism(int chance);
    Routine randAllyAtk();
    void lockTile();
    void confuseTile();

    /// The cards in the grid that a hit on the hero can reach; none for a hit on anyone else.
    std::vector<Ref<Item>> cardsInReach() const;
    void releaseQueueAndEnd();

    Queue::Activity underWay_ = Queue::beginActivity();
};

} // namespace vell
