#pragma once

#include "services/prelude.h"

namespace vell {

class GearGenerator;
class PlayerInventory;

/// The party with its gear, the stats of one member, the stash and the question before a dismissal.
void buildInventoryWindow(Ref<Object> canvas, Ref<PlayerInventory> inventory, Ref<GearGenerator> generator);

/// The stats and skills of the member last chosen, filling `parent`.
void buildStatsPanel(Ref<Object> parent, Ref<PlayerInventory> inventory);

} // namespace vell
