/*
 * Answers questions of position on box and hexagonal grids by arithmetic alone, without looking at
 * cells. Neighbours start from one table of box steps, which is then corrected for the stagger of
 * hexagons. Movement is turned into the side by which a cell is entered.
 */
#include "grid/lattice.h"

#include <array>
#include <cmath>

namespace Mosa {
namespace {

using enum CELL_SIDE;

/// By side, as on a box grid.
constexpr std::array<Lattice::Across, kCellSideCount> kSteps{{
    {1, -1, BottomRight},
    {1, 0, Bottom},
    {1, 1, BottomLeft},
    {-1, 1, TopLeft},
    {-1, 0, Top},
    {-1, -1, TopRight},
    {0, -1, Right},
    {0, 1, Left},
}};

/// Neighbouring lines of hexagons are half a cell apart, so one of the two diagonals is a level step.
int staggered(int step, bool isOffset) {
    // From an offset line a step of 1 stays 1 and -1 becomes 0; from the others it is the reverse.
    return (step > 0) == isOffset ? step : 0;
}

} // namespace

Geom::Point Lattice::spanInCells() const {
    if (!isHexagonal()) return {static_cast<double>(columns), static_cast<double>(rows)};
    // The half is the shift of the offset lines. Eight rows are 7 * 0.75 + 1 = 6.25 cell heights.
    if (pointyTop) return {columns + 0.5, (rows - 1) * kHexagonPitch + 1};
    return {(columns - 1) * kHexagonPitch + 1, rows + 0.5};
}

std::optional<Lattice::Across> Lattice::GetAdjacentCellCoordinates(int row, int column,
                                                                   CELL_SIDE side) const {
    if (!hasRowsAndColumns()) return std::nullopt;
    Across step = kSteps.at(static_cast<std::size_t>(side));
    if (isHexagonal()) {
        int& alongLine = pointyTop ? step.column : step.row;
        const int acrossLines = pointyTop ? step.row : step.column;
        // Must come before the stagger, which can itself make this step 0 for a real neighbour.
        if (alongLine == 0) return Across{row, column, side};
        if (acrossLines != 0) alongLine = staggered(alongLine, isOffset(pointyTop ? row : column));
    }
    if (!contains(row + step.row, column + step.column)) return std::nullopt;
    return Across{row + step.row, column + step.column, step.oppositeSide};
}

// The side faces against the movement: going right enters a box by its left. On a box, ties count
// as vertical, so (1, -1) gives `Top`.
CELL_SIDE Lattice::GetSideByVector(Vec2 direction) const {
    const bool down = direction.y < 0;
    if (isBox()) {
        if (std::abs(direction.x) > std::abs(direction.y)) return direction.x < 0 ? Right : Left;
    } else if (direction.x > 0) {
        return down ? TopLeft : BottomLeft;
    } else if (direction.x < 0) {
        return down ? TopRight : BottomRight;
    }
    return down ? Top : Bottom;
}

} // namespace Mosa
