#pragma once

/// Where a visitor finds the cells of the scene's grid on the screen.

#include "grid/cellmosaic.h"
#include "grid/samples/frame/visitor.h"

namespace samples {

inline Vec2 onCell(int cellIndex) {
    return Visitor::onScreen(Mosa::Cellmosaic::instance()->CellGetPosition(cellIndex));
}

inline Vec2 onCell(int row, int column) {
    return onCell(Mosa::Cellmosaic::instance()->CellGetIndex(row, column));
}

/// Any point of the grid, from -0.5 to 0.5 each way.
inline Vec2 onGrid(Vec2 unitPoint) {
    const Ref<Mosa::Cellmosaic> grid = Mosa::Cellmosaic::instance();
    return Visitor::onScreen(grid->GetWorldSpacePosition(grid->GetScaledVector(unitPoint)));
}

} // namespace samples
