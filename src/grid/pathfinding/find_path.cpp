/*
 * Answers path requests on the grid by choosing a finder that suits its lattice, handing it the
 * rules of the request and copying out the route. The finder and the clearances are kept in
 * `paths_` between calls, and are made anew when the lattice, the cells or the mask have changed.
 * While a search runs, an excused start or end cell is really set crossable, and it is closed
 * again when the call returns.
 */
#include "grid/cellmosaic.h"

#include "grid/pathfinding/clearance.h"
#include "grid/pathfinding/irregular_finder.h"
#include "grid/pathfinding/lattice_finders.h"

#include <bit>

namespace Mosa {
namespace {

using namespace PathFinding;
using enum CanCrossCheckType;

// `IgnoreCanCrossCheckOnAllCells` is not among these, as `FindPath` then checks neither end and
// needs no cell opened.
bool excusesStart(CanCrossCheckType check) {
    return check == ignoreCanCrossCheckOnStartAndEndCells || check == ignoreCanCrossCheckOnStartCells;
}

bool excusesEnd(CanCrossCheckType check) {
    return check == ignoreCanCrossCheckOnStartAndEndCells || check == ignoreCanCrossCheckOnEndCells;
}

/// Opens a closed cell for as long as it lives, even if a listener throws. Either change makes the
/// clearances stale.
class TakenAsCrossable {
public:
    // A cell that is open already is not taken note of, so the destructor won't close it.
    TakenAsCrossable(Cell& cell, bool isExcused, PathState& paths)
        : opened_(isExcused && !cell.canCross ? &cell : nullptr), paths_(paths) {
        setCanCross(true);
    }
    ~TakenAsCrossable() { setCanCross(false); }
    // A copy would close the cell a second time, perhaps while the search still needs it open.
    TakenAsCrossable(const TakenAsCrossable&) = delete;
    TakenAsCrossable& operator=(const TakenAsCrossable&) = delete;

private:
    void setCanCross(bool canCross) {
        if (!opened_) return;
        opened_->canCross = canCross;
        // With no mask on record, the next `ComputeClearance` can't take the old values for
        // current.
        paths_.clearanceCellGroupMask.reset();
    }

    Cell* opened_;
    PathState& paths_;
};

CellType shapeOf(const Lattice& lattice) {
    if (lattice.isHexagonal())
        return lattice.pointyTop ? CellType::PointyTopHexagon : CellType::FlatTopHexagon;
    return lattice.isBox() ? CellType::Box : CellType::Irregular;
}

std::unique_ptr<IPathFinder> createFinder(const CellList& cells, const Lattice& lattice) {
    // The lattice finders throw when rows times columns is not the number of cells, so such a grid
    // goes by its neighbour lists.
    if (!lattice.hasRowsAndColumns() || lattice.rows * lattice.columns != engine::countOf(cells))
        return std::make_unique<PathFinderFastIrregular>(&cells);
    // With 64 columns, a cell's column is its index & 63 and its row is its index >> 6.
    if (std::has_single_bit(static_cast<unsigned>(lattice.columns)))
        return std::make_unique<PathFinderFast>(&cells, lattice.columns, lattice.rows);
    return std::make_unique<PathFinderFastNonSQR>(&cells, lattice.columns, lattice.rows);
}

} // namespace

// Returns how many cells the route has, with the end cell but without the start. It is 0 when
// there is no route, when an end is missing or closed, and when both ends are the same cell.
int Cellmosaic::FindPath(int cellIndexStart, int cellIndexEnd, std::vector<int>& cellIndices,
                         float& totalCost, float maxSearchCost, int maxSteps, int cellGroupMask,
                         CanCrossCheckType canCrossCheckType, bool ignoreCellCosts,
                         bool includeInvisibleCells, int minClearance) {
    totalCost = 0;
    cellIndices.clear();
    Cell* start = cellAt(cellIndexStart);
    Cell* end = cellAt(cellIndexEnd);
    if (!start || !end || start == end) return 0;

    const TakenAsCrossable openStart(*start, excusesStart(canCrossCheckType), paths_);
    const TakenAsCrossable openEnd(*end, excusesEnd(canCrossCheckType), paths_);
    const bool checksNoCell = canCrossCheckType == IgnoreCanCrossCheckOnAllCells;
    // Comes after the excuses have opened their cells. For
    // `ignoreCanCrossCheckOnAllCellsExceptStartAndEndCells` this is where the two ends are
    // checked, since the finder is told to ignore `canCross` throughout.
    if (!checksNoCell && !(start->canCross && end->canCross)) return 0;

    // Has to come before the clearances, whose mask it may reset.
    IPathFinder& finder = ComputeRouteMatrix();
    if (minClearance > 1) ComputeClearance(cellGroupMask);
    // The finder outlives the call, so each rule is set again lest one from the last search stay
    // in force.
    finder.Formula = pathFindingHeuristicFormula();
    finder.Diagonals = pathFindingUseDiagonals();
    finder.HeavyDiagonalsCost = pathFindingHeavyDiagonalsCost();
    // A limit of 0 or less stands for the grid's own setting.
    finder.MaxSteps = maxSteps > 0 ? maxSteps : pathFindingMaxSteps();
    finder.MaxSearchCost = maxSearchCost > 0 ? maxSearchCost : pathFindingMaxCost();
    finder.CellGroupMask = cellGroupMask;
    finder.IgnoreCanCrossCheck =
        checksNoCell || canCrossCheckType == ignoreCanCrossCheckOnAllCellsExceptStartAndEndCells;
    finder.IgnoreCellCost = ignoreCellCosts;
    finder.IncludeInvisibleCells = includeInvisibleCells;
    finder.MinClearance = minClearance;
    finder.OnCellCross = nullptr;
    if (OnPathFindingCrossCell)
        finder.OnCellCross = [this](int cellIndex) { return FindRoutePositionValidator(cellIndex); };

    // Copied because the finder reuses its path for the next search.
    if (const std::vector<int>* path = finder.FindPath(*start, *end, totalCost, cellsLattice_.evenLayout))
        cellIndices = *path;
    return engine::countOf(cellIndices);
}

std::vector<int> Cellmosaic::FindPath(int cellIndexStart, int cellIndexEnd, float maxSearchCost, int maxSteps,
                                      int cellGroupMask, CanCrossCheckType canCrossCheckType,
                                      bool ignoreCellCosts, bool includeInvisibleCells, int minClearance) {
    float totalCost = 0;
    return FindPath(cellIndexStart, cellIndexEnd, &totalCost, maxSearchCost, maxSteps, cellGroupMask,
                    canCrossCheckType, ignoreCellCosts, includeInvisibleCells, minClearance);
}

float Cellmosaic::FindRoutePositionValidator(int cellIndex) {
    return OnPathFindingCrossCell ? static_cast<float>(OnPathFindingCrossCell(*this, cellIndex)) : 1;
}

IPathFinder& Cellmosaic::ComputeRouteMatrix() {
    if (!paths_.finder || paths_.finderLattice != cellsLattice_ ||
        paths_.finderCellCount != engine::countOf(cells)) {
        paths_.finder = createFinder(cells, cellsLattice_);
        paths_.finder->CellShape = shapeOf(cellsLattice_);
        paths_.finderLattice = cellsLattice_;
        paths_.finderCellCount = engine::countOf(cells);
    }
    // The finder fits the present number of cells by now, which `SetCalcMatrix` insists on.
    // Clearing the flag here makes one refresh serve until the next request for it.
    if (std::exchange(pending_.needRefreshRouteMatrix, false)) {
        paths_.finder->SetCalcMatrix(&cells);
        paths_.clearanceCellGroupMask.reset();
    }
    return *paths_.finder;
}

void Cellmosaic::ComputeClearance(int cellGroupMask) {
    // A cell holds one clearance, for one mask. Searches that alternate between masks 1 and 2
    // therefore compute it anew each time.
    if (std::exchange(paths_.clearanceCellGroupMask, cellGroupMask) == cellGroupMask &&
        paths_.clearanceRevision == watchedRevision)
        return;
    computeClearances(cells, cellsLattice_.rows, cellsLattice_.columns, cellGroupMask);
    // Taken after the work, which changes watched fields itself.
    paths_.clearanceRevision = watchedRevision;
}

} // namespace Mosa
