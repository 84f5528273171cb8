#pragma once

#include "grid/cell.h"

#include <cstdint>
#include <vector>

namespace Mosa::PathFinding {

/// What a search asks of each cell, packed close together with how the present search reached it. Cells lie
/// so far apart in memory that waiting for them would take most of a long search.
///
/// A cell is copied when it is first asked for, and again once any cell or the rules have changed, so an
/// edit costs no pass over the grid. Cells that come or go are not noticed: call `reset` then, between
/// searches.
class PassageCache {
public:
    /// What decides whether a cell may be entered, but for its visibility, which is read live.
    struct Rules {
        int cellGroupMask = -1;
        bool ignoreCanCrossCheck = false;
        int minClearance = 0;

        bool operator==(const Rules&) const = default;
    };

    /// How the present search reached a cell. A search that reaches a cell reads its passage too, so the two
    /// make one record, aligned so that none lies across two cache lines.
    struct Reach {
        float G = 0;
        float lastStepCost = 0;
        int parent = 0;
        /// Enough for the largest grid.
        int Steps : 31 = 0;
        bool isClosed : 1 = false;
    };

    struct alignas(32) Passage {
        Reach reach;
        /// Null when no side has a cost.
        const Cell::SideCosts* sideCosts = nullptr;
        std::uint16_t edition = 0;
        /// Never for a removed cell.
        bool isOpen = false;
        /// Whether `exits` has been worked out since the copy was made.
        bool exitsKnown = false;
        /// For a finder to keep: which ways out of the cell lead to an open one, a bit for each.
        std::uint8_t exits = 0;
    };

    explicit PassageCache(const CellList& cells) : cells_(&cells), passages_(cells.size()) {}

    const CellList& cells() const { return *cells_; }
    /// For a list of the same length.
    void reset(const CellList& cells);
    /// Drops the copies if any cell has changed since the last call, or the rules differ from those of the
    /// last call. It may be called in the middle of a search, which keeps its records.
    void refresh(const Rules& rules) {
        if (revision_ != watchedRevision || rules != rules_) {
            rules_ = rules;
            reset(*cells_);
        }
    }

    const Passage& operator[](int index) {
        if (passages_[index].edition != edition_) copyCell(index);
        return passages_[index];
    }

    /// For a cell that has been asked for since the last change.
    void setExits(int index, std::uint8_t exits) {
        passages_[index].exits = exits;
        passages_[index].exitsKnown = true;
    }

    const void* addressOf(int index) const { return &passages_[index]; }
    /// Copies and resets leave it be.
    Reach& reachOf(int index) { return passages_[index].reach; }
    const Reach& reachOf(int index) const { return passages_[index].reach; }

private:
    void copyCell(int index);

    const CellList* cells_;
    std::vector<Passage> passages_;
    Rules rules_;
    std::uint64_t revision_ = watchedRevision;
    /// Of the copies that are good; never 0.
    std::uint16_t edition_ = 1;
};

} // namespace Mosa::PathFinding
