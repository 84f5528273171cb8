#pragma once

#include "grid/types.h"

#include <optional>
#include <vector>

namespace Mosa {

/// The design of one cell, as it is saved.
struct MosaConfigEntry {
    /// The cell's own switch, whatever masks and filters say.
    bool visible = false;
    /// -1 for none.
    int territoryIndex = 0;
    Color color = engine::colors::kClear;
    /// A slot of the grid's `textures`, from 1 up.
    int textureIndex = 0;
    int tag = 0;
    bool canCross = false;
    /// Only holds the place of a record that could not be read: its cell is left as it is.
    bool isPassedOver = false;

    bool operator==(const MosaConfigEntry&) const = default;
};

/// The territories whose cells are to be restored; without a list, all.
using TerritoryFilter = std::optional<std::vector<int>>;

} // namespace Mosa
