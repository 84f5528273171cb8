/*
 * Implements snippets that clear or colour cells, move their object or react to its movement. The
 * base's `Run` calls `Prepare` and `Execute` just when `mosa` has cells, so neither checks for a
 * grid. The two movers store their end points or their path in `Prepare`, and `Execute` reads them
 * for every progress value. The movement detector works in `onLateUpdate` instead and wakes the
 * others by a ping.
 */
#include "grid/snippets/snippets.h"

#include "engine/core/log.h"
#include "grid/cellmosaic.h"

#include <algorithm>
#include <ranges>

namespace Mosa {
namespace {

constexpr float kLeastMovement = 1e-5f;

std::vector<int> cellsAbout(Cellmosaic& grid, int cellIndex, int radius) {
    std::vector<int> cellIndices = grid.CellGetNeighbours(cellIndex, radius);
    if (grid.ValidCellIndex(cellIndex)) cellIndices.push_back(cellIndex);
    return cellIndices;
}

} // namespace

void MosaClearCells::Configure() {
    instructions = "Remove colors on cells.";
    supportsTweening = false;
}

void MosaClearCells::Execute(float /*t*/) {
    clearAll ? mosa->ClearAll() : mosa->CellClear(cellsAbout(*mosa, cellUnderObject(), radius));
}

void MosaColorNeighbours::Configure() {
    instructions = "Color cells within n-cells distance.";
    supportsTweening = false;
}

void MosaColorNeighbours::Execute(float /*t*/) {
    mosa->CellSetColor(cellsAbout(*mosa, cellUnderObject(), radius), color);
}

void MosaMoveToCell::Configure() {
    instructions = "Moves this object to the given cell, with options.";
    supportsTweening = true;
}

bool MosaMoveToCell::Prepare() {
    const int cellIndex = mosa->CellGetIndex(row, column);
    if (!mosa->ValidCellIndex(cellIndex)) {
        engine::logInfo("No cell found at row {}, column {}", row, column);
        return false;
    }
    // Kept for the whole run, since `Execute` moves the object and blending from its current
    // position would compound.
    startPosition_ = object()->position();
    endPosition_ = mosa->CellGetPosition(cellIndex);
    return true;
}

void MosaMoveToCell::Execute(float t) {
    object()->setPosition(engine::blend(startPosition_, endPosition_, Tween(t)));
}

void MosaMoveWithPathFind::Configure() {
    instructions = "Moves this object to the given cell using path finding.";
    supportsTweening = true;
}

bool MosaMoveWithPathFind::Prepare() {
    const int startIndex = cellUnderObject();
    const int targetIndex = mosa->CellGetIndex(targetPosition, true);
    if (startIndex < 0 || targetIndex < 0) {
        engine::logInfo("{} position is not inside the grid.", startIndex < 0 ? "Starting" : "Target");
        return false;
    }
    path_ = mosa->FindPath(startIndex, targetIndex, maxSearchCost, maxSteps, cellGroupMask, canCrossCheckType,
                           ignoreCellCosts, includeInvisibleCells);
    return true;
}

void MosaMoveWithPathFind::Execute(float t) {
    if (path_.empty()) return;
    const int last = engine::countOf(path_) - 1;
    // Four cells at t = 0.6 give 2.4, which is 40% of the way from path_[2] to path_[3]. At t = 1
    // both indices are held to 3, so the object ends on the last cell.
    const float along = static_cast<float>(path_.size()) * t;
    const int from = std::min(engine::floorToInt(along), last);
    const int to = std::min(from + 1, last);
    object()->setPosition(engine::blend(mosa->CellGetPosition(path_[from]), mosa->CellGetPosition(path_[to]),
                                        along - static_cast<float>(from)));
}

void MosaDetectMovement::Configure() {
    instructions = "Wakes the other snippets of this object when it moves.";
    hideOptions = true;
    // Enabling calls this, so the place where the object already is does not count as a move.
    oldPosition_ = object()->position();
}

void MosaDetectMovement::onLateUpdate() {
    execute = ExecutionEvent::Immediate;
    // The old position stays as it is here, so slow drift adds up: at 4e-6 a frame, the third
    // frame wakes the snippets.
    if (glm::distance(object()->position(), oldPosition_) < kLeastMovement) return;
    // Stored before the ping, so that a move made by a woken snippet is noticed at the next
    // update.
    oldPosition_ = object()->position();
    PingSnippets();
}

Ref<Cellmosaic> MosaHelper::AddCellmosaic(Ref<Object> o) {
    if (!o) return nullptr;
    o->add<Cellmosaic>();
    // On a terrain the new component removes itself, and the grid that it made is the one that lasts.
    for (const Ref<Cellmosaic> grid : Cellmosaic::grids() | std::views::reverse) {
        if (grid->terrainObject() == o) return grid;
    }
    return o->getInChildren<Cellmosaic>();
}

} // namespace Mosa
