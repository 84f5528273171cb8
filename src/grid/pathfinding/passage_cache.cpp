/*
 * Makes all copies stale at once by moving on to a new edition, and refills each when it is next
 * asked for.
 */
#include "grid/pathfinding/passage_cache.h"

namespace Mosa::PathFinding {

void PassageCache::reset(const CellList& cells) {
    cells_ = &cells;
    revision_ = watchedRevision;
    // After 65535 the count wraps to 0, and old marks are wiped lest they match a reused edition.
    if (++edition_ != 0) return;
    for (Passage& passage : passages_) passage.edition = 0;
    edition_ = 1;
}

void PassageCache::copyCell(int index) {
    const Cell* cell = cells()[index].get();
    const bool isOpen = cell && (cell->group & rules_.cellGroupMask) != 0 &&
                        (cell->canCross || rules_.ignoreCanCrossCheck) &&
                        cell->clearance >= rules_.minClearance;
    // `exitsKnown` is left out and so becomes false again.
    passages_[index] = {.reach = passages_[index].reach,
                        .sideCosts = cell ? cell->crossCost() : nullptr,
                        .edition = edition_,
                        .isOpen = isOpen};
}

} // namespace Mosa::PathFinding
