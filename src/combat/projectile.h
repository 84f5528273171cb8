#pragma once

#include "combat/ability_on_cast.h"
#include "combat/hit_type.h"
#include "tiles/queue.h"

namespace vell {

class ExecutableSkillTile;

/// One hit of a card on its way to the target. Everything about it, the damage too, is settled when it lands.
/// A hit whose caster, card or target is gone by then does nothing.
class Projectile : public Component {
public:
    bool moveProjectile = false;
    bool instantTransfer = false;
    Vec3 startingPos{};
    Vec3 endingPos{};
    /// The flight's progress, from 0 to 1.
    float totalTime = 0;
    float projSpeed = 5;
    Ref<Player> casterRef;
    Ref<Player> targetRef;
    /// Shown where a flying hit lands.
    const Prefab* fxRef = nullptr;
    float splashPctRef = 0;
    bool refFromWpn = false;
    StatusList refStatusEffect;
    int refStatusTime = 0;
    AbilityList abilities;
    HitType spellTypeRefs;
    Ref<ExecutableSkillTile> execSkillTileRef;
    bool didCrit = false;
    bool stealsMana = false;

    void setType(bool physical, bool magical, bool projectile, bool pure);
    void setStatusEff(StatusList statuses, int extraTurns);
    void setAbilities(AbilityList list) { abilities = std::move(list); }
    /// Arms the hit and lets it fly. An instant one lands on its first frame.
    void setDestination(Vec3 from, Vec3 to, bool isInstant, Ref<Player> caster, Ref<Player> target,
                        bool fromWpn, Ref<ExecutableSkillTile> tile);
    void dealDmg();

    void onUpdate() override;

private:
    void applyStatuses();
    void stopTime(float amount) const;
    float takeHalfFactor();
    float softenEarlyTurns(float damage) const;
    void strike(float damage);
    /// Whether any was cast.
    bool castAbilities();

    Queue::Activity inFlight_;
};

} // namespace vell
