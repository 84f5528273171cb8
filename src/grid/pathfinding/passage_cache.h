#pragma once

#include "grid/cell.h"

#include <cstdint>
#include <vector>

namespace Mosa::PathFinding {

/// What a search asks of each cell, packed close together. Cells lie so far apart in memory that waiting for
/// them would take most of a long search.
///
/// A cell is copied when it is first asked for, and again once any cell has changed, so an edit costs no pass
/// over the grid. Cells that come or go are not noticed: call `reset` then.
class PassageCache {
public:
    struct Passage {
        /// Null when no side has a cost.
        const Cell::SideCosts* sideCosts = nullptr;
        /// No group at all for a removed cell, so no mask lets it be entered.
        int group = 0;
        std::uint8_t clearance = 0;
        bool canCross = false;
        std::uint16_t edition = 0;
    };

    explicit PassageCache(const CellList& cells) : cells_(&cells), passages_(cells.size()) {}

    const CellList& cells() const { return *cells_; }
    /// For a list of the same length.
    void reset(const CellList& cells);
    /// Drops the copies if any cell has changed since the last call.
    void refresh() {
        if (revision_ != watchedRevision) reset(*cells_);
    }

    const Passage& operator[](int index) {
        if (passages_[index].edition != edition_) copyCell(index);
        return passages_[index];
    }

    const void* addressOf(int index) const { return &passages_[index]; }

private:
    void copyCell(int index);

    const CellList* cells_;
    std::vector<Passage> passages_;
    std::uint64_t revision_ = watchedRevision;
    /// Of the copies that are good; never 0.
    std::uint16_t edition_ = 1;
};

} // namespace Mosa::PathFinding
