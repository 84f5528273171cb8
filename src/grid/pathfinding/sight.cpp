/*
 * Decides whether one cell can be seen from another, by taking samples along the line between them
 * and testing each cell that the line enters. `Sight::reaches` walks one such line.
 * `CellGetLineOfSight` tries the end cell's center and then, if asked, its corners, and
 * `CellGetLine` lists the cells on the line between centers without testing them.
 * `CellTestLineOfSight` filters a whole list of targets, and uses the marks of `cellIteration` to
 * spare those that lie on a line already found free.
 */
#include "grid/cellmosaic.h"

#include <algorithm>
#include <cmath>

namespace Mosa {
namespace {

using enum CELL_SIDE;

/// Samples for each step on boxes and hexagons: fewer would miss cells.
constexpr int kLeastResolution = 2;

// For a distance of 3 and a `lineResolution` of 1, the resolution is raised to 2. Hexagons then
// get 6 samples, and boxes 6 | 1 = 7.
int samplesOnLattice(const Cellmosaic& grid, int startCellIndex, int endCellIndex, int lineResolution) {
    const int resolution = std::max(kLeastResolution, lineResolution);
    if (grid.lattice().isHexagonal())
        return grid.CellGetHexagonDistance(startCellIndex, endCellIndex) * resolution;
    // An odd count keeps the samples off the edges and corners between boxes.
    return grid.CellGetBoxDistance(startCellIndex, endCellIndex) * resolution | 1;
}

// Callers count samples from 1 to `sampleCount`, so the start itself is not sampled and the last
// sample is `to`. With a count of 0 their loops do not run, which keeps the division from 0.
Vec3 sampleOf(Vec3 from, Vec3 to, int sample, int sampleCount) {
    return glm::mix(from, to, static_cast<float>(sample) / static_cast<float>(sampleCount));
}

/// Whether `into` blocks sight on the side where a line from `from` enters it.
bool LOSIsBlocked(const Lattice& lattice, const Cell& from, const Cell& into) {
    // The side asked is the one of `into` that faces `from`: going from column 2 to column 3
    // enters through the left.
    const bool blocksSideways = into.GetSideBlocksLOS(from.column < into.column ? Left : Right);
    if (lattice.isBox()) {
        const bool blocksUpright = into.GetSideBlocksLOS(from.row < into.row ? Bottom : Top);
        // A diagonal step passes two sides, and either one blocks it. Where the columns or rows
        // are equal, the side chosen above for that direction means nothing and is left out.
        return (from.column != into.column && blocksSideways) || (from.row != into.row && blocksUpright);
    }
    if (lattice.isHexagonal() && lattice.pointyTop && from.row == into.row) return blocksSideways;
    return into.GetSideBlocksLOS(lattice.GetSideByVector(into.center - from.center));
}

/// The view from one cell to another.
struct Sight {
    /// Replaces the lists with the line towards a point of the end cell, as far as it is free.
    bool reaches(Vec3 target, std::vector<int>& cellIndices, std::vector<Vec3>& worldPositions) const {
        cellIndices.clear();
        worldPositions.clear();
        const Vec3 origin = grid.CellGetPosition(&start);
        // On a lattice the count follows from the distance in cells. An irregular grid has no such
        // distance, so there `lineResolution` is the number of samples for each unit of world
        // length.
        const int sampleCount =
            grid.lattice().hasRowsAndColumns()
                ? samplesOnLattice(grid, start.index, end.index, lineResolution)
                : engine::ceilToInt(glm::distance(origin, target) * static_cast<float>(lineResolution));
        const Cell* previous = &start;
        for (int sample = 1; sample <= sampleCount; ++sample) {
            const Vec3 position = sampleOf(origin, target, sample, sampleCount);
            // The last sample counts as the end cell without a lookup, because a corner is shared
            // with neighbours and the lookup might give one of those.
            const Cell* cell = sample == sampleCount ? &end : grid.CellGetAtPosition(position, true);
            // Where the line crosses a gap, `previous` stays at the last cell met, and the next
            // cell is tested against that one.
            if (cell && cell != previous) {
                if (isOpaque(*cell) || isWalledOff(*previous, *cell)) return false;
                cellIndices.push_back(cell->index);
                previous = cell;
            }
            worldPositions.push_back(position);
        }
        return true;
    }

    bool isOpaque(const Cell& cell) const {
        // This spares the end cell the tests of crossing and group only. A side that blocks sight
        // still hides it, through `isWalledOff`.
        if (&cell == &end && !checkLastCell) return false;
        return !(cell.canCross || ignoreCanCrossCheck) || (cell.group & cellGroupMask) == 0;
    }

    bool isWalledOff(const Cell& a, const Cell& b) const {
        // A wall may be set on just one of two neighbours, and `LOSIsBlocked` asks only its second
        // cell, so both directions are needed.
        return LOSIsBlocked(grid.lattice(), a, b) || LOSIsBlocked(grid.lattice(), b, a);
    }

    const Cellmosaic& grid;
    const Cell& start;
    const Cell& end;
    int cellGroupMask;
    int lineResolution;
    bool ignoreCanCrossCheck;
    bool checkLastCell;
};

} // namespace

int Cellmosaic::CellGetBoxDistance(int startCellIndex, int endCellIndex) const {
    const Cell* start = cellAt(startCellIndex);
    const Cell* end = cellAt(endCellIndex);
    if (!start || !end) return -1;
    // A diagonal step counts as one, so 3 columns and 2 rows apart is a distance of 3.
    return std::max(std::abs(end->column - start->column), std::abs(end->row - start->row));
}

int Cellmosaic::CellGetHexagonDistance(int startCellIndex, int endCellIndex) const {
    const Cell* start = cellAt(startCellIndex);
    const Cell* end = cellAt(endCellIndex);
    if (!start || !end) return -1;

    // Taking the stagger out of the lines gives two of the hexagons' three axes; the third is their sum.
    const auto axesOf = [grid = lattice()](const Cell& cell) {
        const int line = grid.pointyTop ? cell.row : cell.column;
        const int along = grid.pointyTop ? cell.column : cell.row;
        // Example for flat tops with `evenLayout`: column 0, row 0 gives (0, 0), and column 2, row
        // 2 gives (2, 2 - 1) = (2, 1). They are 2, 1 and 2 + 1 = 3 apart on the three axes, so the
        // distance is 3.
        return engine::Vec2i{line, along - (line + (grid.evenLayout ? 0 : 1)) / 2};
    };
    const engine::Vec2i apart = axesOf(*end) - axesOf(*start);
    return std::max({std::abs(apart.x), std::abs(apart.y), std::abs(apart.x + apart.y)});
}

bool Cellmosaic::CellGetLineOfSight(int startCellIndex, int endCellIndex, std::vector<int>& cellIndices,
                                    std::vector<Vec3>& worldPositions, int cellGroupMask, int lineResolution,
                                    bool exhaustiveCheck, bool ignoreCanCrossCheck,
                                    bool checkLastCell) const {
    cellIndices.clear();
    worldPositions.clear();
    const Cell* start = cellAt(startCellIndex);
    const Cell* end = cellAt(endCellIndex);
    if (!start || !end) return false;

    const Sight sight{*this, *start, *end, cellGroupMask, lineResolution, ignoreCanCrossCheck, checkLastCell};
    bool isSeen = sight.reaches(CellGetPosition(end), cellIndices, worldPositions);
    // On a lattice the lists from `reaches` are final when the center is in sight. An irregular
    // grid goes on to have them made again by `CellGetLine`, with its own sample density.
    if (isSeen && lattice().hasRowsAndColumns()) return true;

    const int cornerCount = exhaustiveCheck ? CellGetVertexCount(endCellIndex) : 0;
    for (int corner = 0; !isSeen && corner < cornerCount; ++corner)
        isSeen = sight.reaches(CellGetVertexPosition(endCellIndex, corner), cellIndices, worldPositions);
    // After a success through a corner, the lists are replaced by the line between the centers, so
    // they do not show the line that was free.
    if (isSeen) CellGetLine(startCellIndex, endCellIndex, cellIndices, worldPositions, lineResolution);
    return isSeen;
}

bool Cellmosaic::CellGetLineOfSight(Vec3 startPosition, Vec3 endPosition, std::vector<int>& cellIndices,
                                    std::vector<Vec3>& worldPositions, int cellGroupMask, int lineResolution,
                                    bool exhaustiveCheck, bool ignoreCanCrossCheck,
                                    bool checkLastCell) const {
    cellIndices.clear();
    const Cell* start = CellGetAtPosition(startPosition, true);
    const Cell* end = CellGetAtPosition(endPosition, true);
    // The order of the `&&` matters: the indices are read only once both cells are known to exist.
    return start && end &&
           CellGetLineOfSight(start->index, end->index, cellIndices, worldPositions, cellGroupMask,
                              lineResolution, exhaustiveCheck, ignoreCanCrossCheck, checkLastCell);
}

void Cellmosaic::CellTestLineOfSight(int startCellIndex, std::vector<int>& targetCellIndices,
                                     int cellGroupMask, int lineResolution, bool exhaustiveCheck,
                                     bool ignoreCanCrossCheck, bool checkLastCell) {
    ++paths_.cellIteration;
    std::vector<Vec3> worldPositions;
    std::vector<int> seen;
    for (const int target : targetCellIndices) {
        if (!ValidCellIndex(target)) continue;
        // With the targets 9 and 5, a free line to 9 that passes through 5 marks 5, which is then
        // accepted without a test of its own. In the order 5, 9 both are tested.
        if (cellAt(target)->iteration != paths_.cellIteration) {
            if (!CellGetLineOfSight(startCellIndex, target, paths_.tempListCells, worldPositions,
                                    cellGroupMask, lineResolution, exhaustiveCheck, ignoreCanCrossCheck,
                                    checkLastCell))
                continue;
            markTempListCells();
        }
        seen.push_back(target);
    }
    // The result is built apart because the loop still reads the caller's list. It keeps the order
    // and any repeats, and drops invalid indices.
    targetCellIndices = std::move(seen);
}

void Cellmosaic::CellGetLine(int startCellIndex, int endCellIndex, std::vector<int>& cellIndices,
                             std::vector<Vec3>& worldPositions, int lineResolution) const {
    cellIndices.clear();
    worldPositions.clear();
    if (!ValidCellIndex(startCellIndex) || !ValidCellIndex(endCellIndex)) return;

    const Vec3 from = CellGetPosition(startCellIndex);
    const Vec3 to = CellGetPosition(endCellIndex);
    const float irregularDensity = 2 / (std::sqrt(static_cast<float>(numCells())) + 1);
    // For 9 irregular cells the density is 2 / (3 + 1) = 0.5, so a length of 10 at a
    // `lineResolution` of 3 takes 15 samples.
    const int sampleCount = lattice().hasRowsAndColumns()
                                ? samplesOnLattice(*this, startCellIndex, endCellIndex, lineResolution)
                                : engine::ceilToInt(glm::distance(from, to) * irregularDensity *
                                                    static_cast<float>(lineResolution));
    const Cell* previous = cellAt(startCellIndex);
    for (int sample = 1; sample <= sampleCount; ++sample) {
        worldPositions.push_back(sampleOf(from, to, sample, sampleCount));
        const Cell* cell = CellGetAtPosition(worldPositions.back(), true);
        if (cell && cell != previous) cellIndices.push_back(cell->index);
        // Unlike in `reaches`, a gap is remembered here as null, so a cell that is entered again
        // after it is listed again.
        previous = cell;
    }
}

} // namespace Mosa
