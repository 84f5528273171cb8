/*
 * Keeps on an object the list of grids to tell about the pointer; a grid is added once, and
 * destroyed ones are dropped before the rest are called.
 */
#include "grid/terrain/terrain_trigger.h"

#include "grid/cellmosaic.h"

namespace Mosa {

void TerrainTrigger::report(Object& object, Cellmosaic& mosa) {
    Ref<TerrainTrigger> trigger = object.get<TerrainTrigger>();
    if (!trigger) trigger = object.add<TerrainTrigger>();
    if (!engine::contains(trigger->grids_, Ref(&mosa))) trigger->grids_.emplace_back(&mosa);
}

void TerrainTrigger::tell(bool mouseIsOver) {
    std::erase(grids_, nullptr);
    for (const Ref<Cellmosaic> grid : grids_) grid->setMouseIsOver(mouseIsOver);
}

} // namespace Mosa
