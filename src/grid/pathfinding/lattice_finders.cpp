#include "grid/pathfinding/lattice_finders.h"

#include "grid/lattice.h"
#include "grid/pathfinding/path_search.h"

#include <array>
#include <bit>
#include <cmath>
#include <span>
#include <stdexcept>
#include <utility>

namespace Mosa::PathFinding {
namespace {

using enum CELL_SIDE;

// The order in which sides are tried decides between paths of equal cost.
constexpr std::array kBoxSides{Bottom, Right, Top, Left, BottomRight, TopRight, TopLeft, BottomLeft};
constexpr std::size_t kStraightBoxSides = 4;
constexpr std::array kRaisedFlatSides{Bottom, BottomRight, Top, BottomLeft, TopRight, TopLeft};
constexpr std::array kLowFlatSides{Bottom, TopRight, Top, TopLeft, BottomLeft, BottomRight};
constexpr std::array kPointySides{BottomLeft, Left, TopLeft, TopRight, Right, BottomRight};

[[gnu::always_inline]] inline float estimateOver(HeuristicFormula formula, int dx, int dy) {
    switch (formula) {
    case HeuristicFormula::MaxDXDY: return static_cast<float>(std::max(dx, dy));
    case HeuristicFormula::Euclidean: return std::sqrt(static_cast<float>(dx * dx + dy * dy));
    case HeuristicFormula::EuclideanNoSQR: return static_cast<float>(dx * dx + dy * dy);
    case HeuristicFormula::Custom1: return static_cast<float>(std::max(dx, dy) + dx + dy);
    // It counts each diagonal as two steps, which comes to the same.
    case HeuristicFormula::DiagonalShortCut:
    case HeuristicFormula::Manhattan: break;
    }
    return static_cast<float>(dx + dy);
}

/// 1 for a side that has no cost above 0. The sign is read from the bits, which spares a branch.
float costOf(const Cell::SideCosts* sideCosts, CELL_SIDE side) {
    const auto bits =
        sideCosts ? std::bit_cast<std::int32_t>((*sideCosts)[static_cast<std::size_t>(side)]) : 0;
    return std::bit_cast<float>(bits > 0 ? bits : std::bit_cast<std::int32_t>(1.0f));
}

using Directions = PathFinderFastNonSQR::Directions;

/// What the filter weighs a step by; the visit is given the side's cost and the factor apart.
float weightOf(const Cell::SideCosts* sideCosts, const Directions::Step& step) {
    return costOf(sideCosts, step.side) * step.factor;
}

template <class PointOf>
struct LatticeGraph {
    static constexpr bool kKeepsToOpenCells = true;

    /// Most steps lead nowhere new, and which do is hard to predict. So they are sifted without branching.
    template <class MayImprove, class Visit>
    void forEachStep(int location, const Cell::SideCosts* sideCosts, const MayImprove& mayImprove,
                     Visit visit) const {
        const PathFindingPoint at = pointOf(location);
        const std::span<const Directions::Step> steps = directions.from(at);

        const unsigned exits = exitsOf(location, at, steps);
        unsigned promising = 0;
        if (isInside(at)) {
            // Every neighbour is on the grid, so asking of them all takes no branch.
            switch (steps.size()) {
            case 8: promising = askAll<8>(location, steps, sideCosts, mayImprove); break;
            case 6: promising = askAll<6>(location, steps, sideCosts, mayImprove); break;
            default: promising = askAll<kStraightBoxSides>(location, steps, sideCosts, mayImprove); break;
            }
            promising &= exits;
        } else {
            for (unsigned ways = exits; ways != 0; ways &= ways - 1) {
                const int i = std::countr_zero(ways);
                const Directions::Step& step = steps[i];
                promising |= unsigned{mayImprove(location + step.offset, weightOf(sideCosts, step))} << i;
            }
        }

        for (; promising != 0; promising &= promising - 1) {
            const Directions::Step& step = steps[std::countr_zero(promising)];
            visit(location + step.offset, costOf(sideCosts, step.side), step.factor, [&] {
                return estimateOver(formula, std::abs(at.x + step.by.x - end.x),
                                    std::abs(at.y + step.by.y - end.y));
            });
        }
    }

    /// A bit for each step that leads to an open cell. Most searches cross the cells of the one before, so
    /// what a cell's neighbours are is worked out once and kept with its passage.
    unsigned exitsOf(int location, PathFindingPoint at, std::span<const Directions::Step> steps) const {
        if (const PassageCache::Passage& passage = passages[location]; passage.exitsKnown)
            return passage.exits;
        unsigned exits = 0;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const bool isOpen = contains(at.x + steps[i].by.x, at.y + steps[i].by.y) &&
                                passages[location + steps[i].offset].isOpen;
            exits |= unsigned{isOpen} << i;
        }
        passages.setExits(location, static_cast<std::uint8_t>(exits));
        return exits;
    }

    /// A bit for each of the `N` steps that may improve on its neighbour's route. Unrolled, so that what
    /// each step must beat is worked out once for all steps alike.
    template <std::size_t N, class MayImprove>
    static unsigned askAll(int location, std::span<const Directions::Step> steps,
                           const Cell::SideCosts* sideCosts, const MayImprove& mayImprove) {
        unsigned promising = 0;
        // From the last step to the first, so that each answer is added in with the carry.
        const auto ask = [&]<std::size_t... I>(std::index_sequence<I...>, const auto& barOf) {
            ((promising =
                  2 * promising + mayImprove.beats(location + steps[N - 1 - I].offset, barOf(N - 1 - I))),
             ...);
        };
        if (sideCosts) {
            ask(std::make_index_sequence<N>{},
                [&](std::size_t i) { return mayImprove.barFor(weightOf(sideCosts, steps[i])); });
        } else {
            // Most cells have no side costs, and then every step costs its factor alone: 1, but for the
            // diagonals of a box, which come after its straight steps.
            const auto straight = mayImprove.barFor(steps.front().factor);
            const auto diagonal = mayImprove.barFor(steps.back().factor);
            ask(std::make_index_sequence<N>{},
                [&](std::size_t i) { return i < kStraightBoxSides ? straight : diagonal; });
        }
        return promising;
    }

    int rowLength() const { return size.x; }
    bool contains(int x, int y) const { return x >= 0 && x < size.x && y >= 0 && y < size.y; }
    /// Whether all eight cells around it are on the grid.
    bool isInside(PathFindingPoint at) const {
        return static_cast<unsigned>(at.x - 1) < static_cast<unsigned>(size.x - 2) &&
               static_cast<unsigned>(at.y - 1) < static_cast<unsigned>(size.y - 2);
    }

    HeuristicFormula formula;
    const Directions& directions;
    PassageCache& passages;
    PointOf pointOf;
    PathFindingPoint size;
    PathFindingPoint end;
};

std::span<const CELL_SIDE> sidesOf(const Lattice& lattice, int line, bool diagonals) {
    if (lattice.isBox()) return {kBoxSides.data(), diagonals ? kBoxSides.size() : kStraightBoxSides};
    if (lattice.pointyTop) return kPointySides;
    return lattice.isOffset(line) ? kRaisedFlatSides : kLowFlatSides;
}

} // namespace

PathFinderFastNonSQR::Directions::Directions(const SearchRules& rules, int width, bool evenLayout)
    : shape_(rules.CellShape), diagonals_(rules.Diagonals), heavyDiagonalsCost_(rules.HeavyDiagonalsCost),
      evenLayout_(evenLayout) {
    const bool hexagonal = pointyTop() || shape_ == CellType::FlatTopHexagon;
    // Just large enough to surround a cell of either parity.
    const Lattice sample{hexagonal ? GRID_TOPOLOGY::Hexagonal : GRID_TOPOLOGY::Box, 4, 4, pointyTop(),
                         evenLayout};
    for (const int line : {1, 2}) {
        count_ = 0;
        for (const CELL_SIDE side : sidesOf(sample, line, diagonals_)) {
            const Lattice::Across next = sample.GetAdjacentCellCoordinates(line, line, side).value();
            const float factor =
                !hexagonal && count_ >= kStraightBoxSides ? std::max(0.0f, heavyDiagonalsCost_) : 1;
            const PathFindingPoint by{next.column - line, next.row - line};
            byParity_[line & 1][count_++] = {by, by.y * width + by.x, side, factor};
        }
    }
}

PathFinderFastNonSQR::PathFinderFastNonSQR(const CellList* grid, int gridWidth, int gridHeight)
    : IPathFinder(grid), gridX_(gridWidth), gridY_(gridHeight) {
    if (gridWidth * gridHeight != engine::countOf(cells()))
        throw std::invalid_argument("Invalid Grid, its size is not the number of its cells");
}

template <class PointOf>
const std::vector<int>* PathFinderFastNonSQR::searchLattice(PointOf pointOf, int start, int end,
                                                            float& totalCost, bool evenLayout) {
    if (!directions_.follow(*this, evenLayout)) {
        directions_ = Directions(*this, gridX_, evenLayout);
        // The passages keep their cells' ways out.
        passages().reset(cells());
    }
    const LatticeGraph<PointOf> graph{Formula, directions_,      passages(),
                                      pointOf, {gridX_, gridY_}, pointOf(end)};
    return search(graph, start, end, totalCost);
}

const std::vector<int>* PathFinderFastNonSQR::FindPath(const Cell& startCell, const Cell& endCell,
                                                       float& totalCost, bool evenLayout) {
    const auto divide = [width = gridX_](int index) {
        return PathFindingPoint{index % width, index / width};
    };
    return searchLattice(divide, startCell.index, endCell.index, totalCost, evenLayout);
}

PathFinderFast::PathFinderFast(const CellList* grid, int gridWidth, int gridHeight)
    : PathFinderFastNonSQR(grid, gridWidth, gridHeight), gridXMinus1_(gridWidth - 1),
      gridYLog2_(std::countr_zero(static_cast<unsigned>(gridWidth))) {
    if (!std::has_single_bit(static_cast<unsigned>(gridWidth)))
        throw std::invalid_argument("Invalid Grid, size in X must be power of 2");
}

const std::vector<int>* PathFinderFast::FindPath(const Cell& startCell, const Cell& endCell, float& totalCost,
                                                 bool evenLayout) {
    const auto split = [mask = gridXMinus1_, shift = gridYLog2_](int index) {
        return PathFindingPoint{index & mask, index >> shift};
    };
    return searchLattice(split, startCell.index, endCell.index, totalCost, evenLayout);
}

} // namespace Mosa::PathFinding
