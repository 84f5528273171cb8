/*
 * Gives combat code its access to the run's managers through the pointers in RunData. The plain
 * queries return null, an empty list or 0 when their manager is absent, and the hit stop and queue
 * requests then do nothing.
 */
#include "combat/surroundings.h"

#include "combat/hit_stop.h"
#include "combat/player.h"
#include "run/gear_data.h"
#include "run/gear_generator.h"
#include "run/master_skill_tree.h"
#include "run/owned_artifacts.h"
#include "run/player_inventory.h"
#include "run/skill_tree_controller.h"
#include "tiles/queue.h"

namespace vell {

Ref<Player> partyHero() {
    return RunData::playerInv ? RunData::playerInv->hero() : nullptr;
}

std::vector<Ref<Gear>> gearWornAt(int partyIndex) {
    std::vector<Ref<Gear>> worn;
    if (!RunData::gearGen) return worn;
    const int first = partyIndex * GearGenerator::kSlotsPerMember;
    // Members' slots lie back to back in one list, so member 0 starts at 0 and member 1 at
    // kSlotsPerMember.
    for (int index = first; index < first + GearGenerator::kSlotsPerMember; ++index) {
        const Ref<Gear> gear = RunData::gearGen->parentInventoryObjs.at(index)->get<GearData>()->GearInSlot;
        if (gear) worn.push_back(gear);
    }
    return worn;
}

void grantArtifactStatuses(artifactType type) {
    // The hero and the inventory are used unchecked below, so this test must fail whenever either
    // is absent.
    if (!heroOwns(type)) return;
    const Ref<Player> hero = partyHero();
    hero->checkAddStatusEffect(hero, RunData::playerInv->getArtifact(type)->statusGivenToPlayer, 0);
}

int skillTreePoints(skillNodeType type) {
    return RunData::skillTreeReference ? RunData::skillTreeReference->masterNode->countNodesOfType(type) : 0;
}

void requestHitStop(float duration) {
    if (RunData::hitStop) RunData::hitStop->hitStop(duration);
}

void holdQueue(bool hold) {
    if (RunData::queue) RunData::queue->pauseQueue(hold);
}

} // namespace vell
