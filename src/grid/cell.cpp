/*
 * Keeps a cell's crossing costs and sight-blocking bits by side; the cost array is made by the
 * first write, even one of 0.
 */
#include "grid/cell.h"

#include <fmt/core.h>

namespace Mosa {

Cell::Cell(std::string cellName, engine::Vec2 cellCenter) : AdminEntity(std::move(cellName), cellCenter) {}

std::string Cell::coordinates() const {
    return fmt::format("row = {}, column = {}", row, column);
}

void Cell::SetSideCrossCost(CELL_SIDE side, float cost) {
    sideCosts().at(static_cast<std::size_t>(side)) = cost;
}

void Cell::SetAllSidesCost(float cost) {
    sideCosts().fill(cost);
}

void Cell::SetSideBlocksLOS(CELL_SIDE side, bool blocks) {
    // Each side has its own bit: `Right` is 7, so blocking it sets 128 and leaves the others
    // alone.
    blocksLOS_ = static_cast<std::uint8_t>(blocks ? blocksLOS_ | bitOf(side) : blocksLOS_ & ~bitOf(side));
}

Cell::SideCosts& Cell::sideCosts() {
    if (!crossCost_) {
        // The new array starts zeroed, so sides without a cost still read 0.
        crossCost_ = std::make_unique<SideCosts>();
        ++watchedRevision;
    }
    return *crossCost_;
}

} // namespace Mosa
