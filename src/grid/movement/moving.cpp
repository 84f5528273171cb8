/*
 * Carries an object across the grid by means of a `GridMove` component on the object itself.
 * `MoveTo` takes up the mover that is there or adds one, fills in the trip and calls `Begin` last.
 * Pausing, resuming and cancelling look the mover up again, so they do nothing for a null object
 * or one that has no mover.
 */
#include "grid/cellmosaic.h"

#include "grid/movement/grid_move.h"

namespace Mosa {
namespace {

Ref<GridMove> moverOf(Ref<Object> object) {
    return object ? object->get<GridMove>() : nullptr;
}

} // namespace

Ref<GridMove> Cellmosaic::MoveTo(Ref<Object> o, CellIds positions, float velocity, float elevation) {
    if (!o) return nullptr;
    Ref<GridMove> mover = moverOf(o);
    // It would take the new trip with it at the end of the frame.
    if (mover && mover->isSpent()) mover->destroyNow();
    // Relies on a `Ref` to a mover destroyed just above testing as null.
    if (!mover) mover = o->add<GridMove>();

    mover->grid = this;
    mover->positions = std::vector<int>(positions.begin(), positions.end());
    mover->velocity = velocity;
    mover->elevation = elevation;
    mover->Begin();
    return mover;
}

Ref<GridMove> Cellmosaic::MoveTo(Ref<Object> o, int row, int column, float velocity, float elevation) {
    return MoveTo(o, CellGetIndex(row, column), velocity, elevation);
}

void Cellmosaic::MovePause(Ref<Object> o) {
    if (const auto mover = moverOf(o)) mover->setEnabled(false);
}

void Cellmosaic::MoveResume(Ref<Object> o) {
    if (const auto mover = moverOf(o)) mover->setEnabled(true);
}

void Cellmosaic::MovePauseToggle(Ref<Object> o) {
    if (const auto mover = moverOf(o)) mover->setEnabled(!mover->enabled());
}

void Cellmosaic::MoveCancel(Ref<Object> o) {
    if (const auto mover = moverOf(o)) mover->destroyNow();
}

} // namespace Mosa
