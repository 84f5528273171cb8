#pragma once

#include "grid/territory.h"

namespace Mosa {

/// An argument that is a territory index, or a territory. `Cellmosaic::TerritoryGetIndex` resolves it.
struct TerritoryId {
    TerritoryId(int territoryIndex) : index(territoryIndex) {}
    TerritoryId(const Territory* named) : territory(named) {}

    int index = -1;
    const Territory* territory = nullptr;
};

} // namespace Mosa
