#include "combat/combat_side.h"

#include "combat/effects.h"

namespace vell {

Ref<Player> CombatSide::summonInto(PlayerList& slots, const std::vector<Ref<Object>>& places,
                                   const Prefab* summon, const Prefab* fx) {
    if (countOf(livingOf(slots)) >= kMostLivingUnits) return nullptr;
    const int empty = indexOf(slots, Ref<Player>{});
    const int slot = empty < 0 ? countOf(slots) : empty;
    // A fallen hero keeps its slot, so there may be no place left although fewer than four live.
    if (slot >= countOf(places)) return nullptr;

    const Vec3 place = places[slot]->position();
    createVFX(fx, place);
    const Ref<Player> unit = summon->instantiateAt(place, object())->get<Player>();
    unit->isSummon = true;
    if (empty < 0) slots.emplace_back();
    slots[slot] = unit;
    return unit;
}

} // namespace vell
