#pragma once

#include "combat/combat_side.h"

namespace vell {

/// The party's side of one fight. It borrows the party's units from the inventory at its start, and must give
/// them back before its scene is unloaded; summons end with the scene.
class FriendlyManager : public CombatSide {
public:
    /// By slot: the hero, the allies, then summons. The slot of a dead unit is null, but never the hero's.
    PlayerList listOfFriendly;
    std::vector<Ref<Object>> friendlyPositions;

    void movePlayerUnitsToCombatZone();
    void movePlayerUnitsToInventory();
    /// Does nothing while four friends live, or when the hero owns `plus5Attribs`.
    void spawnAtNextAvailableLocation(const Prefab* enemy, const Prefab* fx);

    Ref<Player> hero() const { return listOfFriendly.empty() ? nullptr : listOfFriendly.front(); }
    PlayerList getAliveFriends() const { return livingOf(listOfFriendly); }
    bool getAlivePlayer() const { return hero() && hero()->isAlive; }

    // A unit that dies on the way ticks no further, and one that appears on the way not yet.
    void decreaseBuffStatus();
    void decreaseDebuffStatus();
    void updateAnyPlayerChanges();

    void onRegister() override { RunData::friendMngr = this; }
    void onStart() override { movePlayerUnitsToCombatZone(); }

private:
    void bringIn(Ref<Player> member);
    int heroWisdom() const { return hero()->getUnitTotalStat(statType::wisdom); }
};

} // namespace vell
