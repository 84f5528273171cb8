/*
 * Answers which index a territory has and how the regions rank by size, from two indexes that
 * `refresh` rebuilds on the first question after `invalidate`.
 */
#include "grid/territory_lookup.h"

#include <algorithm>

namespace Mosa {

int TerritoryLookup::indexOf(const AdminEntity* territory) const {
    refresh();
    const auto found = indices_.find(territory);
    return found == indices_.end() ? -1 : found->second;
}

const std::vector<Region*>& TerritoryLookup::sortedTerritoriesRegions() const {
    refresh();
    return sortedRegions_;
}

void TerritoryLookup::refresh() const {
    if (!stale_) return;
    stale_ = false;
    indices_.clear();
    sortedRegions_.clear();
    for (int index = 0; index < engine::countOf(territories_); ++index) {
        indices_[territories_[index].get()] = index;
        for (const auto& region : territories_[index]->regions) sortedRegions_.push_back(region.get());
    }
    // The sort is stable, so regions of equal area keep the order of their territories.
    std::ranges::stable_sort(sortedRegions_, {}, &Region::rect2DArea);
}

} // namespace Mosa
