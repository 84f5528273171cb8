#include "grid/pathfinding/path_finder.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Mosa::PathFinding {
namespace {

const CellList& required(const CellList* grid) {
    if (!grid) throw std::invalid_argument("Grid cannot be null");
    return *grid;
}

} // namespace

IPathFinder::IPathFinder(const CellList* grid) : passages_(required(grid)), labels_(cells().size()) {}

void IPathFinder::SetCalcMatrix(const CellList* grid) {
    if (required(grid).size() != labels_.size())
        throw std::invalid_argument(
            "SetCalcMatrix called with matrix with different dimensions. Call constructor instead.");
    passages_.reset(*grid);
}

void IPathFinder::beginSearch(int start) {
    // The marks have run out, or this is the first search. What the labels are cleared to lies above every
    // route of every mark, and bears none of them.
    if (mark_ == 0) {
        std::ranges::fill(labels_, std::numeric_limits<Label>::max());
        mark_ = std::numeric_limits<decltype(mark_)>::max();
    }
    --mark_;
    passages_.refresh(rules());
    labels_.at(start) = labelOf(0);
    passages_.reachOf(start) = {.parent = start};
    open_.Clear();
    open_.Push({rankOf(HeuristicEstimate), start});
}

/// Under a heuristic that overestimates, a cell of the path may have found a cheaper parent too late for the
/// cells after it to hear of it. So the path's length and cost are taken from the path itself.
bool IPathFinder::tracePath(int start, int end) {
    path_.clear();
    for (int location = end; location != start; location = passages_.reachOf(location).parent)
        path_.push_back(location);
    std::ranges::reverse(path_);
    return engine::countOf(path_) <= MaxSteps;
}

float IPathFinder::costOfPath() const {
    float cost = 0;
    for (const int location : path_) cost += passages_.reachOf(location).lastStepCost;
    return cost;
}

} // namespace Mosa::PathFinding
