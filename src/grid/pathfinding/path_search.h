#pragma once

/// The search of `IPathFinder`, for the finders to instantiate with their graphs.

#include "grid/pathfinding/path_finder.h"

#include <algorithm>

namespace Mosa::PathFinding {

/// Sends for what the expansion of a queued cell will read.
[[gnu::always_inline]] inline void IPathFinder::prefetchAround(int location, int rowLength) {
    __builtin_prefetch(passages_[location].sideCosts);
    const int below = std::max(location - rowLength, 0);
    const int above = std::min(location + rowLength, engine::countOf(labels_) - 1);
    for (const int index : {below, above}) {
        __builtin_prefetch(&labels_[index]);
        __builtin_prefetch(passages_.addressOf(index));
    }
}

template <class Graph>
const std::vector<int>* IPathFinder::search(const Graph& graph, int start, int end, float& totalCost) {
    totalCost = 0;
    beginSearch(start);
    while (open_.Count() > 0) {
        const int location = open_.Pop().location;
        __builtin_prefetch(passages_.addressOf(open_.Peek().location));
        const PathFinderNodeFast node = passages_.reachOf(location);
        // A cell that is improved is queued again, which leaves its older entry behind.
        if (node.isClosed) continue;
        passages_.reachOf(location).isClosed = true;

        if (location != end) {
            if (node.Steps < MaxSteps) expand(graph, location, node);
        } else if (tracePath(start, end)) {
            totalCost = costOfPath();
            return &path_;
        }
    }
    return nullptr;
}

template <class Graph>
void IPathFinder::expand(const Graph& graph, int location, PathFinderNodeFast from) {
    const Cell::SideCosts* sideCosts = IgnoreCellCost ? nullptr : passages_[location].sideCosts;
    // A listener may take a step's whole cost away.
    const StepTest mayImprove{*this, from.G, OnCellCross ? 0.0f : 1.0f};
    const auto relax = [&](int next, float cost, float factor, const auto& estimate) {
        Label& label = labels_[next];
        // A listener may close cells that the graph took as open.
        const bool isScreened = Graph::kKeepsToOpenCells && !OnCellCross;
        if (!isMarked(label) && !(isScreened ? isShownEnough(next) : canEnter(next))) label = barredLabel();
        if (label == barredLabel()) return;

        if (OnCellCross) {
            cost += OnCellCross(next);
            passages_.refresh(rules());
        }
        // A step that gave something back could make a cell its own ancestor.
        cost = std::max(0.0f, cost * factor);
        const float G = from.G + cost;
        if (labelOf(G) >= label || G > MaxSearchCost) return;

        label = labelOf(G);
        passages_.reachOf(next) = {G, cost, location, from.Steps + 1, false};
        prefetchAround(next, graph.rowLength());
        open_.Push({rankOf(G + HeuristicEstimate * estimate()), next});
    };
    graph.forEachStep(location, sideCosts, mayImprove, relax);
}

} // namespace Mosa::PathFinding
