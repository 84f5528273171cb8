#pragma once

/// The search of `IPathFinder`, for the finders to instantiate with their graphs.

#include "grid/pathfinding/path_finder.h"

#include <algorithm>

namespace Mosa::PathFinding {

inline bool IPathFinder::canEnter(int location) {
    const PassageCache::Passage& passage = passages_[location];
    return (passage.group & CellGroupMask) != 0 && (passage.canCross || IgnoreCanCrossCheck) &&
           passage.clearance >= MinClearance && (IncludeInvisibleCells || cells()[location]->visible());
}

template <class Graph>
const std::vector<int>* IPathFinder::search(const Graph& graph, int start, int end, float& totalCost) {
    totalCost = 0;
    beginSearch(start);
    while (open_.Count() > 0) {
        const int location = open_.Pop().location;
        PathFinderNodeFast& node = calcGrid_[location];
        // A cell that is improved is queued again, which leaves its older entry behind.
        if (node.Status == markOf(kClosed)) continue;
        node.Status = markOf(kClosed);

        if (location != end) {
            if (node.Steps < MaxSteps) expand(graph, location);
        } else if (tracePath(start, end)) {
            totalCost = costOfPath();
            return &path_;
        }
    }
    return nullptr;
}

template <class Graph>
void IPathFinder::expand(const Graph& graph, int location) {
    const PathFinderNodeFast from = calcGrid_[location];
    const Cell::SideCosts* sideCosts = IgnoreCellCost ? nullptr : passages_[location].sideCosts;
    graph.forEachStep(location, sideCosts, [&](int next, float cost, float factor, const auto& estimate) {
        PathFinderNodeFast& node = calcGrid_[next];
        const bool reached = isReached(node);
        if (!reached && !canEnter(next)) return;

        if (OnCellCross) cost += OnCellCross(next);
        // A step that gave something back could make a cell its own ancestor.
        cost = std::max(0.0f, cost * factor);
        const float G = from.G + cost;
        if ((reached && node.G <= G) || G > MaxSearchCost) return;

        node = {G, cost, location, from.Steps + 1, markOf(kOpen)};
        open_.Push({G + HeuristicEstimate * estimate(), next});
    });
}

} // namespace Mosa::PathFinding
