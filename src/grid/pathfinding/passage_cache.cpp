#include "grid/pathfinding/passage_cache.h"

#include <algorithm>

namespace Mosa::PathFinding {

void PassageCache::reset(const CellList& cells) {
    cells_ = &cells;
    revision_ = watchedRevision;
    if (++edition_ != 0) return;
    std::ranges::fill(passages_, Passage{});
    edition_ = 1;
}

void PassageCache::copyCell(int index) {
    const Cell* cell = cells()[index].get();
    passages_[index] =
        cell ? Passage{cell->crossCost(), cell->group, cell->clearance, cell->canCross} : Passage{};
    passages_[index].edition = edition_;
}

} // namespace Mosa::PathFinding
