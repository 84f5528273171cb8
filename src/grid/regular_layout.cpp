/*
 * Builds the cells of a box or hexagon lattice and links those that share an edge.
 * createRegularCells drives one Layout through the lattice in row order; each cell takes over the
 * edges that earlier neighbours made and makes the rest, so both sides hold the same segment. The
 * neighbour search relies on that sharing: the first cell to meet a segment leaves its index
 * there, and the next one reads it. It also needs each cell's index to be its position in the
 * list.
 */
#include "grid/regular_layout.h"

#include "grid/geometry/connector.h"

#include <array>

namespace Mosa {
namespace {

using enum CELL_SIDE;
using Geom::Point;

/// A cell's outline, in halves of its width and height from its centre.
struct Shape {
    // Indices into the corners. The edges run clockwise from the top, and that becomes the order
    // of a straight cell's segments.
    struct Edge {
        CELL_SIDE side;
        int fromCorner;
        int toCorner;
    };

    std::vector<Point> corners;
    std::vector<Edge> edges;
};

// The shapes are static, so the reference that Layout keeps stays valid.
const Shape& shapeOf(const Lattice& lattice) {
    static const Shape kBox{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}},
                            {{Top, 3, 2}, {Right, 2, 1}, {Bottom, 1, 0}, {Left, 0, 3}}};
    // The upper and lower corners sit a quarter of the width in from the sides, which is the room
    // that the next column interlocks with.
    static const Shape kFlatHexagon{{{-1, 0}, {-0.5, -1}, {0.5, -1}, {1, 0}, {0.5, 1}, {-0.5, 1}},
                                    {{Top, 5, 4},
                                     {TopRight, 4, 3},
                                     {BottomRight, 3, 2},
                                     {Bottom, 2, 1},
                                     {BottomLeft, 1, 0},
                                     {TopLeft, 0, 5}}};
    static const Shape kPointyHexagon{{{0, -1}, {-1, -0.5}, {-1, 0.5}, {0, 1}, {1, 0.5}, {1, -0.5}},
                                      {{TopRight, 4, 3},
                                       {Right, 5, 4},
                                       {BottomRight, 0, 5},
                                       {BottomLeft, 1, 0},
                                       {Left, 2, 1},
                                       {TopLeft, 3, 2}}};
    return lattice.isBox() ? kBox : lattice.pointyTop ? kPointyHexagon : kFlatHexagon;
}

// Must be fed row by row, from the first column up, because segmentFor counts on earlier cells
// having left their edges behind. It refers to the lattice, which has to outlive it.
class Layout {
public:
    Layout(const Lattice& lattice, float curvature)
        : lattice_(lattice), shape_(shapeOf(lattice)), curvature_(curvature), edges_(2 * lattice.columns) {
        // A grid that spans 4 cells across gives each a width of 0.25.
        const auto [across, up] = lattice.spanInCells();
        cellSize_ = {1 / across, 1 / up};
    }

    /// Null when its curved edges do not close.
    std::unique_ptr<Cell> createCell(int row, int column) {
        const Point center = centerOf(row, column);
        auto cell = std::make_unique<Cell>(center.vector2());
        cell->row = static_cast<std::uint16_t>(row);
        cell->column = static_cast<std::uint16_t>(column);

        std::vector<Point> corners = shape_.corners;
        // In a cell 0.1 wide and high, the corner (-1, -1) lies 0.05 to the left of the centre and
        // 0.05 below it.
        for (Point& corner : corners)
            corner = center.Offset(corner.x * cellSize_.x / 2, corner.y * cellSize_.y / 2);
        Region& region = cell->region;
        region.segments.reserve(shape_.edges.size());
        // The new edges are stored even if the cell is dropped below for not closing, so later
        // neighbours still find theirs.
        for (const Shape::Edge& edge : shape_.edges)
            region.segments.push_back(segmentFor(row, column, edge, corners));

        // A bent cell no longer fills its bounds, so it returns before isBox is set.
        if (curvature_ > 0) return bend(region) ? std::move(cell) : nullptr;
        region.isBox = lattice_.isBox();
        region.polygon = Geom::Polygon(std::move(corners));
        return cell;
    }

private:
    /// Lines of hexagons interlock, so each takes up three quarters of a cell.
    Point centerOf(int row, int column) const {
        // Measured in cells first. With pointy tops, row 2 is centred at 2 * 0.75 + 0.5 = 2 cells
        // up, and an offset row moves half a cell to the right.
        Point inCells{column + 0.5, row + 0.5};
        if (lattice_.isHexagonal() && lattice_.pointyTop)
            inCells = {inCells.x + (lattice_.isOffset(row) ? 0.5 : 0), row * Lattice::kHexagonPitch + 0.5};
        else if (lattice_.isHexagonal())
            inCells = {column * Lattice::kHexagonPitch + 0.5,
                       inCells.y + (lattice_.isOffset(column) ? 0.5 : 0)};
        return {inCells.x * cellSize_.x - Point::kHalfSide, inCells.y * cellSize_.y - Point::kHalfSide};
    }

    /// That of the earlier cell across the edge, or else a new one.
    Geom::SegmentPtr segmentFor(int row, int column, const Shape::Edge& edge,
                                const std::vector<Point>& corners) {
        const auto other = lattice_.GetAdjacentCellCoordinates(row, column, edge.side);
        // An edge has two sides, so the second cell can move it out of the slot. Among boxes, the
        // cell in row 1, column 1 takes its left and bottom edges and makes its top and right
        // ones. An edge with no cell across is made with the last argument true.
        if (other && lattice_.indexOf(other->row, other->column) < lattice_.indexOf(row, column))
            return std::move(slot(other->row, other->column, other->oppositeSide));
        return slot(row, column, edge.side) =
                   Geom::makeSegment(corners[edge.fromCorner], corners[edge.toCorner], !other);
    }

    Geom::SegmentPtr& slot(int row, int column, CELL_SIDE side) {
        // Two rows of slots are enough, as neighbours are at most one row apart; row 2 overwrites
        // row 0.
        return edges_[lattice_.indexOf(row & 1, column)][static_cast<std::size_t>(side)];
    }

    // Replaces the whole edges by their curve pieces. Neighbours are found by segment identity, so
    // both cells must receive the same piece objects from Subdivide.
    bool bend(Region& region) const {
        Geom::SegmentList pieces;
        for (const Geom::SegmentPtr& edge : region.segments) {
            const Geom::SegmentList& curve = edge->Subdivide(Geom::Segment::kCurvePieces, curvature_);
            pieces.insert(pieces.end(), curve.begin(), curve.end());
        }
        Geom::Connector connector;
        // The connector has to read the pieces before they are moved into the region.
        connector.AddRange(pieces);
        region.segments = std::move(pieces);
        region.polygon = connector.ToPolygon().value_or(Geom::Polygon{});
        return !region.polygon.contours.empty();
    }

    const Lattice& lattice_;
    const Shape& shape_;
    float curvature_;
    Point cellSize_;
    /// The edges made by the cells of this row and the one below, by side.
    std::vector<std::array<Geom::SegmentPtr, kCellSideCount>> edges_;
};

} // namespace

CellList createRegularCells(const Lattice& lattice, float curvature) {
    CellList cells;
    if (lattice.rows <= 0 || lattice.columns <= 0) return cells;
    // Widened before multiplying, so that a large lattice does not overflow int.
    cells.reserve(static_cast<std::size_t>(lattice.rows) * lattice.columns);
    Layout layout(lattice, curvature);
    for (int row = 0; row < lattice.rows; ++row) {
        for (int column = 0; column < lattice.columns; ++column) {
            std::unique_ptr<Cell> cell = layout.createCell(row, column);
            if (!cell) continue;
            // Counted from the cells kept, so a dropped cell leaves no gap: if the third fails,
            // the fourth gets index 2.
            cell->index = engine::countOf(cells);
            cells.push_back(std::move(cell));
        }
    }
    return cells;
}

void CellsFindNeighbours(const CellList& cells) {
    for (const auto& cell : cells) {
        if (!cell) continue;
        cell->neighbours.reserve(cell->region.segments.size());
        for (const Geom::SegmentPtr& segment : cell->region.segments) {
            // Negative means unclaimed. An edge on the border stays claimed by its own cell and is
            // skipped below.
            if (segment->cellIndex < 0) segment->cellIndex = cell->index;
            Cell* other = cells[segment->cellIndex].get();
            // A curved border consists of several segments with the same cell across, which must
            // be linked once.
            if (other == cell.get() || engine::contains(cell->neighbours, other)) continue;
            cell->neighbours.push_back(other);
            other->neighbours.push_back(cell.get());
        }
    }
}

// Old indices could point at the wrong cells, so every segment is first claimed anew by a cell
// that holds it, the last one winning. If cells 0 and 1 share a segment, it says 1; cell 0 then
// links both, and cell 1 finds itself and skips. Clearing must be finished before linking, which
// writes to both sides.
void CellsUpdateNeighbours(const CellList& cells) {
    for (const auto& cell : cells) {
        if (!cell) continue;
        cell->neighbours.clear();
        for (const Geom::SegmentPtr& segment : cell->region.segments) segment->cellIndex = cell->index;
    }
    CellsFindNeighbours(cells);
}

} // namespace Mosa
