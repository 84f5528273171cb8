#pragma once

#include "combat/player.h"

namespace vell {

/// What the two sides of a fight have in common: slots that death empties and summons fill again.
class CombatSide : public Component {
public:
    static constexpr int kMostLivingUnits = 4;

protected:
    /// Brings a summon into the first free slot and its place, still without bars. Null when the side is
    /// full.
    Ref<Player> summonInto(PlayerList& slots, const std::vector<Ref<Object>>& places, const Prefab* summon,
                           const Prefab* fx);
};

} // namespace vell
