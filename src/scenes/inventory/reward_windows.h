#pragma once

#include "services/prelude.h"

namespace vell {

class PlayerInventory;

/// Builds everything between a won fight or an event and the map, on a canvas of its own: the victory window,
/// the level-up announcement, the reward list and the reward window. Fills in those fields of `inventory`.
void buildRewardWindows(Ref<PlayerInventory> inventory);

} // namespace vell
