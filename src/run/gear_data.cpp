/*
 * Moves gear between slots by drag and drop. A drop looks up the slot the gear came from, asks
 * `accepts`, and then either swaps the two items or empties the source slot before the top bar and
 * the wearer's stats are refreshed. `hold` changes only its own slot, so its caller must refill or
 * clear the one the gear left.
 */
#include "run/gear_data.h"

#include "engine/input/pointer.h"
#include "engine/text/text.h"
#include "run/gear_generator.h"
#include "run/player_inventory.h"
#include "run/top_bar.h"
#include "run/top_bar_unit_info_holder.h"

namespace vell {

void GearData::hold(Ref<Gear> gear) {
    GearInSlot = gear;
    gear->moveTo(object());
}

bool GearData::accepts(const Gear& gear) const {
    if (!gear.isMovable) return false;
    // Locked gear is a shop's ware or an unclaimed reward; a swap would take it for nothing.
    if (GearInSlot) return GearInSlot->isMovable && GearInSlot->_gearType == gear._gearType;
    return slotGearType == gearType::Any || slotGearType == gear._gearType;
}

void GearData::setPrice(int value) {
    price = TopBar::discounted(value);
    priceTxt->text = std::to_string(price);
}

void GearData::onDrop(const PointerEvent& event) {
    const Ref<Gear> gear = event.dragged->get<Gear>();
    if (!gear || !gear->isMovable) return;
    droppedGear = gear;
    if (!accepts(*gear)) return;

    const Ref<GearData> source = gear->originalParent->get<GearData>();
    // An occupied slot accepts only its own item's type, so the item sent back fits the source
    // slot too.
    if (GearInSlot) {
        source->hold(GearInSlot);
    } else {
        source->GearInSlot = nullptr;
    }
    hold(gear);
    findGearToPlayerUpdate();
}

void GearData::findGearToPlayerUpdate() {
    const int index = indexOf(RunData::gearGen->parentInventoryObjs, object());
    logInfo("the index of the moved gear is {}", index);
    RunData::topBar->getUnitBars()->updateBars();
    if (index >= GearGenerator::kFirstStashSlot) return;

    // Index 7 gives 7 / 3 = 2, the second ally. A negative index counts as 0, the hero.
    const int wearer = std::max(index, 0) / GearGenerator::kSlotsPerMember;
    if (wearer == 0) {
        logInfo(" update player stats");
    } else {
        logInfo(" update ally {} stats", wearer);
    }
    RunData::playerInv->updatePlayerStatsInInv(wearer);
}

} // namespace vell
