/*
 * Moves an object along a list of cells, a little each frame. `Begin` resets the trip,
 * `headForNextCell` picks the next valid cell and `onUpdate` covers the distance; `arrive`
 * announces the end before `leave` marks the component spent and destroys it. Listeners run in the
 * middle of this, so code after a signal compares `trip_` with its earlier value to see whether a
 * new trip has begun.
 */
#include "grid/movement/grid_move.h"

#include "engine/core/error.h"
#include "engine/core/game_time.h"
#include "grid/cellmosaic.h"

#include <utility>

namespace Mosa {

void GridMove::Begin() {
    ++trip_;
    posIndex_ = 0;
    lastMoveTime_ = engine::gameTime().now;
    if (velocity == 0)
        jumpToLastCell();
    else
        headForNextCell();
}

void GridMove::onEnable() {
    // Restarting the clock keeps the time spent disabled from becoming one big jump.
    lastMoveTime_ = engine::gameTime().now;
}

void GridMove::onUpdate() {
    if (spent_) return;
    if (!grid) return leave();

    const double now = engine::gameTime().now;
    float step = velocity * static_cast<float>(now - std::exchange(lastMoveTime_, now));
    // Carries the rest of the step into the next leg: with a step of 5 and a cell 2 away, 3
    // remain.
    for (float left = 0; step >= (left = glm::distance(object()->position(), destination_)); step -= left) {
        object()->setPosition(destination_);
        if (!headForNextCell()) return;
    }
    object()->setPosition(engine::moveTowards(object()->position(), destination_, step));
}

void GridMove::jumpToLastCell() {
    if (!positions.empty() && grid->ValidCellIndex(positions.back()))
        object()->setPosition(grid->CellGetPosition(positions.back(), true, elevation));
    leave();
}

bool GridMove::headForNextCell() {
    while (posIndex_ < engine::countOf(positions)) {
        const int cellIndex = positions[posIndex_++];
        if (!grid->ValidCellIndex(cellIndex)) continue;
        destination_ = grid->CellGetPosition(cellIndex, true, elevation);
        const int trip = trip_;
        OnCellMoveEvent(destination_, cellIndex);
        return trip == trip_ && isActive() && grid;
    }
    arrive();
    return false;
}

void GridMove::arrive() {
    const int trip = trip_;
    // A listener that answers every end with an empty trip would otherwise be called without end.
    if (!std::exchange(announcingEnd_, true)) {
        engine::guarded([this] { OnMoveEnd(object()); });
        announcingEnd_ = false;
    }
    // If a listener has begun a new trip, the component is still needed.
    if (trip == trip_) leave();
}

void GridMove::leave() {
    spent_ = true;
    if (exists()) destroy();
}

} // namespace Mosa
