/*
 * Works out each square from three squares already known, in a single pass over the grid that
 * keeps just two rows of sides.
 */
#include "grid/pathfinding/clearance.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Mosa::PathFinding {

void computeClearances(const CellList& cells, int rowCount, int columnCount, int cellGroupMask) {
    using Clearance = std::uint8_t;
    const int most =
        std::clamp<int>(std::max(rowCount, columnCount) - 1, 1, std::numeric_limits<Clearance>::max());

    // By column, the side of the square that is free throughout; one more column stands for the edge.
    std::vector<int> thisRow(columnCount + 1), rowBelow(columnCount + 1);
    // Squares reach towards lower rows and higher columns, so rows go up and columns go down.
    for (int row = 0; row < rowCount; ++row) {
        for (int column = columnCount - 1; column >= 0; --column) {
            const int index = row * columnCount + column;
            Cell* cell = index < engine::countOf(cells) ? cells[index].get() : nullptr;
            // With neighbouring sides of 2, 1 and 3, the square here has a side of 2.
            const int side = 1 + std::min({thisRow[column + 1], rowBelow[column], rowBelow[column + 1]});
            if (cell) cell->clearance = static_cast<Clearance>(std::min(side, most));
            // A closed or missing cell counts as 0, which stops its neighbours' squares from
            // reaching over it.
            thisRow[column] = cell && cell->canCross && (cell->group & cellGroupMask) != 0 ? side : 0;
        }
        thisRow.swap(rowBelow);
    }
}

} // namespace Mosa::PathFinding
