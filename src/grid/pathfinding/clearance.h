#pragma once

#include "grid/cell.h"

namespace Mosa::PathFinding {

/// Gives every cell the side of the largest square that has it at its top left and is otherwise made of
/// crossable cells of the mask. That is at least 1, below the grid's longer side, and at most 255.
///
/// The cells of an irregular grid are taken as if they stood in rows and columns too.
void computeClearances(const CellList& cells, int rowCount, int columnCount, int cellGroupMask);

} // namespace Mosa::PathFinding
