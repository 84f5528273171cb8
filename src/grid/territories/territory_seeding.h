#pragma once

/// The two ways of sharing cells out among new territories. Both set every cell's `territoryIndex`, to -1
/// where no territory takes it, and leave the outlines to be found.

#include "grid/cell.h"
#include "grid/territory.h"
#include "grid/types.h"

#include <span>

namespace Mosa {

/// One territory for each colour, grown by turns from a visible cell that the global generator picks. There
/// are fewer when the visible cells run out.
TerritoryList growTerritories(const CellList& cells, std::span<const Color> fillColors);

/// One territory for each colour under the centre of a visible cell, as far as `MAX_TERRITORIES`. The map
/// spans the unit square. Those whose red, green and blue are `neutral`'s are clear and hidden.
TerritoryList territoriesFromColorMap(const CellList& cells, const engine::Texture& map, Color neutral);

} // namespace Mosa
