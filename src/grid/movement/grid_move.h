#pragma once

#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "grid/types.h"

#include <vector>

namespace Mosa {

/// Carries its object from cell to cell at a constant speed and removes itself at the last one. It is put
/// there by `Cellmosaic::MoveTo`; disabling it pauses the trip.
///
/// An index that names no cell is passed over, and a trip whose grid is destroyed ends without a word.
/// Listeners may pause or cancel the trip, or begin another.
class GridMove final : public engine::Component {
public:
    using MoveEvent = engine::Signal<Ref<Object>>;
    /// (destination, cellIndex)
    using CellMoveEvent = engine::Signal<Vec3, int>;

    /// Sets out for the first of `positions`, or at velocity 0 jumps to the last and raises nothing.
    void Begin();
    /// Its trip is over, and it will be gone at the end of the frame.
    bool isSpent() const { return spent_; }

    Ref<Cellmosaic> grid;
    /// Cell indices.
    std::vector<int> positions;
    /// World units a second.
    float velocity = 0;
    float elevation = 0;

    MoveEvent OnMoveEnd;
    /// On setting out for each cell. For the first one that is within `Begin`.
    CellMoveEvent OnCellMoveEvent;

    void onEnable() override;
    void onUpdate() override;

private:
    void jumpToLastCell();
    /// False when the trip does not go on in this frame.
    bool headForNextCell();
    void arrive();
    void leave();

    Vec3 destination_{};
    int posIndex_ = 0;
    double lastMoveTime_ = 0;
    /// Counts the calls of `Begin`, which shows when a listener has made one.
    int trip_ = 0;
    bool announcingEnd_ = false;
    bool spent_ = false;
};

} // namespace Mosa
