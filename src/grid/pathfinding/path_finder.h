#pragma once

#include "grid/cell.h"
#include "grid/grid_settings.h"
#include "grid/pathfinding/passage_cache.h"
#include "grid/pathfinding/priority_queue.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Mosa::PathFinding {

enum class CellType { Box = 0, FlatTopHexagon = 1, PointyTopHexagon = 2, Irregular = 3 };

/// A column and a row.
struct PathFindingPoint {
    int x = 0;
    int y = 0;

    /// "3, 4".
    std::string ToString() const { return std::to_string(x) + ", " + std::to_string(y); }
};

/// What a search may enter, what that costs and how far it goes.
struct SearchRules {
    HeuristicFormula Formula = HeuristicFormula::Manhattan;
    /// The heuristic's weight; not negative.
    float HeuristicEstimate = 1;
    /// This and the next three mean nothing on an irregular grid.
    CellType CellShape = CellType::Box;
    bool Diagonals = true;
    /// Multiplies the cost of a box's diagonal step.
    float HeavyDiagonalsCost = 1.4f;
    bool IgnoreCellCost = false;

    int MaxSteps = 2000;
    float MaxSearchCost = 100000;
    int CellGroupMask = -1;
    bool IgnoreCanCrossCheck = false;
    bool IncludeInvisibleCells = false;
    int MinClearance = 0;
    /// The extra cost of entering the cell of that index. A step never costs less than nothing.
    std::function<float(int)> OnCellCross;
};

/// An A* search over a grid's cells, as they are at each search. Those that derive from it say which
/// cells are next to each other, and it does the rest (path_search.h).
///
/// It keeps one record for each cell, and tells this search's records from older ones by their mark. So a
/// search takes time only for the cells it reaches, and once warm it allocates nothing. A cell list that
/// is null or has the wrong length throws `std::invalid_argument`.
class IPathFinder : public SearchRules {
public:
    virtual ~IPathFinder() = default;

    /// The indices of the cells after the start, up to the end, good until the next search. Null, at a cost
    /// of 0, when there is no way within the limits.
    virtual const std::vector<int>* FindPath(const Cell& startCell, const Cell& endCell, float& totalCost,
                                             bool evenLayout) = 0;
    /// To be called when cells have come or gone. The list keeps its length, and must outlive the finder.
    void SetCalcMatrix(const CellList* grid);

protected:
    explicit IPathFinder(const CellList* grid);

    const CellList& cells() const { return passages_.cells(); }
    PassageCache& passages() { return passages_; }

    /// `graph.forEachStep(index, sideCosts, mayImprove, visit)` calls `visit(neighbour, cost, factor,
    /// estimate)` for each way out of a cell, where `estimate()` is the heuristic at the neighbour. It may
    /// leave out those for which `mayImprove(neighbour, cost * factor)` is false, which
    /// `mayImprove.beats(neighbour, mayImprove.barFor(cost * factor))` asks in two halves, so that steps of
    /// one cost share the first. Where `Graph::kKeepsToOpenCells`, it must leave out those whose passage is
    /// not open. `graph.rowLength()` is how far apart the indices of its rows are.
    template <class Graph>
    const std::vector<int>* search(const Graph& graph, int start, int end, float& totalCost);

private:
    /// The search's mark over the bits of a cell's cost from the start. Marks fall from search to search, so
    /// one comparison tells whether a route is the first to a cell or a cheaper one.
    using Label = std::uint64_t;

    using PathFinderNodeFast = PassageCache::Reach;

    /// It bears its own `F`: improving a queued cell must not move the entries that are in the heap.
    struct OpenEntry {
        std::uint32_t F = 0;
        int location = 0;

        bool operator<(const OpenEntry& other) const { return F < other.F; }
    };

    /// The bits of numbers that are not negative have the same order as they, and compare faster.
    static std::uint32_t rankOf(float cost) { return std::bit_cast<std::uint32_t>(cost); }
    /// Below every route's, for a cell that cannot be entered.
    Label barredLabel() const { return Label{mark_} << 32; }
    Label labelOf(float G) const { return barredLabel() + 1 + rankOf(G); }

    /// Whether a step out of a cell reached at `G` may improve on the route to a neighbour, by the labels
    /// alone.
    struct StepTest {
        /// What the neighbour's label must lie above, for a step of that cost.
        Label barFor(float cost) const { return finder.labelOf(G + cost * weight); }
        bool beats(int next, Label bar) const { return bar < finder.labels_[next]; }
        bool operator()(int next, float cost) const { return beats(next, barFor(cost)); }

        const IPathFinder& finder;
        float G;
        float weight;
    };

    PassageCache::Rules rules() const { return {CellGroupMask, IgnoreCanCrossCheck, MinClearance}; }
    void beginSearch(int start);
    bool isMarked(Label label) const { return label >> 32 == mark_; }
    bool isShownEnough(int location) const { return IncludeInvisibleCells || cells()[location]->visible(); }
    bool canEnter(int location) { return passages_[location].isOpen && isShownEnough(location); }
    void prefetchAround(int location, int rowLength);
    template <class Graph>
    void expand(const Graph& graph, int location, PathFinderNodeFast from);
    bool tracePath(int start, int end);
    float costOfPath() const;

    PassageCache passages_;
    std::vector<Label> labels_;
    PriorityQueueB<OpenEntry> open_;
    std::vector<int> path_;
    /// Wide enough that the labels are cleared on the first search alone, not once in every few hundred.
    std::uint32_t mark_ = 0;
};

} // namespace Mosa::PathFinding
