#pragma once

/// Lays out box and hexagonal cells in the unit square, and finds neighbours. Nothing here needs a scene.

#include "grid/cell.h"
#include "grid/lattice.h"

namespace Mosa {

/// Row by row from the bottom left. The cells have their index, centre, polygon and shared segments, but no
/// neighbours or bounds yet. A `curvature` above 0 bends each inner edge, drawing from the global generator.
CellList createRegularCells(const Lattice& lattice, float curvature = 0);

/// Makes neighbours of the cells that hold the same segment, in the order in which those are met.
void CellsFindNeighbours(const CellList& cells);
/// The same for cells that had neighbours already.
void CellsUpdateNeighbours(const CellList& cells);

} // namespace Mosa
