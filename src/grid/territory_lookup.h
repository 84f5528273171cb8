#pragma once

#include "grid/territory.h"

#include <unordered_map>
#include <vector>

namespace Mosa {

/// Two indexes over a grid's territories, built when they are first asked for.
///
/// Whoever makes, removes or reshapes territories or their regions must call `invalidate`.
class TerritoryLookup {
public:
    explicit TerritoryLookup(const TerritoryList& territories) : territories_(territories) {}

    void invalidate() { stale_ = true; }

    /// -1 for anything that is not one of the territories.
    int indexOf(const AdminEntity* territory) const;
    /// The regions of all territories, from the smallest bounds to the largest.
    const std::vector<Region*>& sortedTerritoriesRegions() const;

private:
    void refresh() const;

    const TerritoryList& territories_;
    mutable std::unordered_map<const AdminEntity*, int> indices_;
    mutable std::vector<Region*> sortedRegions_;
    mutable bool stale_ = true;
};

} // namespace Mosa
