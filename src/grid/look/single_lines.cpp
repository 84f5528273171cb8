/*
 * Makes stand-alone line objects, either along one side of a cell or between the positions of two
 * cells. A side is first turned into a pair of corner numbers, from a table for plain boxes and
 * hexagons and by measuring for other shapes. Both forms end in `drawLineBetween`, which builds
 * the object and hands it to the caller without recording it in the grid.
 */
#include "grid/cellmosaic.h"

#include "engine/render/line_renderer.h"

#include <array>

namespace Mosa {
namespace {

/// How far a line floats before the grid, in world units.
constexpr float kLineLift = 0.05f;
constexpr int kBoxCorners = 4;
constexpr int kHexagonCorners = 6;

struct Edge {
    int fromCorner;
    int toCorner;
};
using EdgeBySide = std::array<Edge, kCellSideCount>;

/// A box's diagonal sides are its corners, and a side that a hexagon lacks gives some other one.
constexpr EdgeBySide kBoxEdges{{{3, 3}, {2, 3}, {2, 2}, {1, 1}, {0, 1}, {0, 0}, {3, 0}, {1, 2}}};
constexpr EdgeBySide kFlatEdges{{{5, 0}, {4, 5}, {3, 4}, {2, 3}, {1, 2}, {0, 1}, {5, 0}, {5, 0}}};
constexpr EdgeBySide kPointyEdges{{{2, 3}, {0, 1}, {3, 4}, {5, 0}, {0, 1}, {0, 1}, {1, 2}, {4, 5}}};

Edge edgeFacing(const Cell& cell, CELL_SIDE side) {
    // The middle of a 3 by 3 box lattice has a neighbour on all eight sides, so the lookup has a
    // value. A neighbour at column 2, row 1 gives the direction (1, 0).
    const Lattice::Across beyond =
        Lattice{GRID_TOPOLOGY::Box, 3, 3}.GetAdjacentCellCoordinates(1, 1, side).value();
    const Vec2 direction{beyond.column - 1, beyond.row - 1};
    const std::vector<Vec2>& corners = cell.region.points;

    Edge best{};
    float bestAlignment = 0;
    for (int from = 0; from < engine::countOf(corners); ++from) {
        const int to = (from + 1) % engine::countOf(corners);
        const Vec2 middle = (corners[from] + corners[to]) / 2.0f;
        const float alignment = glm::dot(glm::normalize(middle - cell.scaledCenter), direction);
        // Starting from 0 leaves out edges that face away, and on a tie the earlier edge stays. A
        // diagonal direction is longer than 1, but that scales all alignments alike and does not
        // change the winner.
        if (alignment > bestAlignment) {
            best = {from, to};
            bestAlignment = alignment;
        }
    }
    return best;
}

Edge edgeOf(const Lattice& lattice, const Cell& cell, CELL_SIDE side) {
    const auto slot = static_cast<std::size_t>(side);
    const int cornerCount = engine::countOf(cell.region.points);
    // The corner count is checked too, because the tables number the corners of the plain shape
    // and would pick wrong edges for a region with more or fewer points.
    if (cell.region.isBox && cornerCount == kBoxCorners) return kBoxEdges.at(slot);
    if (lattice.isHexagonal() && cornerCount == kHexagonCorners)
        return (lattice.pointyTop ? kPointyEdges : kFlatEdges).at(slot);
    return edgeFacing(cell, side);
}

} // namespace

Ref<Object> Cellmosaic::DrawLine(int cellIndex, CELL_SIDE side, Color color, float width) const {
    const Cell* cell = cellAt(cellIndex);
    const Edge edge = cell ? edgeOf(lattice(), *cell, side) : Edge{};
    return drawLineBetween(CellGetVertexPosition(cellIndex, edge.fromCorner),
                           CellGetVertexPosition(cellIndex, edge.toCorner), color, width);
}

Ref<Object> Cellmosaic::DrawLine(int cellIndex1, int cellIndex2, Color color, float width) const {
    return drawLineBetween(CellGetPosition(cellIndex1), CellGetPosition(cellIndex2), color, width);
}

Ref<Object> Cellmosaic::drawLineBetween(Vec3 from, Vec3 to, Color color, float width) const {
    const Ref<Object> made = Object::create("Line");
    made->layer = object()->layer;
    const auto line = made->add<engine::LineRenderer>();
    line->order = sortingOrder();
    // Cloned, since the colour set next would otherwise change whatever else uses the grid's line
    // material.
    line->material = materials_.cellLineMat->clone();
    line->material->setColor(color);
    const Vec3 lift = object()->forward() * -kLineLift;
    line->positions = {from + lift, to + lift};
    line->startWidth = line->endWidth = width;
    return made;
}

} // namespace Mosa
