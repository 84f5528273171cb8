/*
 * Finds the edges where territories end and refills each territory's cells and neighbours. Each
 * cell is first given a side, the territory it counts towards. The cells are then visited in
 * order, and an edge is settled when its second cell turns up, or at once if it is a border. A
 * last pass settles the edges met only once, so it must wait until all cells have been visited.
 * Settling writes the owner into the shared edge and keeps it as a frontier if its sides differ.
 */
#include "grid/territories/frontiers.h"

#include <algorithm>
#include <unordered_map>

namespace Mosa {
namespace {

using engine::countOf;

constexpr int kNone = -1;

/// For each cell, the territory within whose outline it lies.
std::vector<int> sidesOf(const CellList& cells, int territoryCount) {
    // The table is indexed by the cell's own index, which must therefore lie below the size of the
    // list.
    std::vector<int> sides(cells.size(), kNone);
    std::vector<const Cell*> hidden;
    for (const auto& cell : cells) {
        if (!cell || cell->territoryIndex < 0 || cell->territoryIndex >= territoryCount) continue;
        sides[cell->index] = cell->territoryIndex;
        if (!cell->visible()) hidden.push_back(cell.get());
    }

    // A cell is on the rim if it has a border edge or a neighbour that counts for another side.
    const auto isOnRim = [&](const Cell& cell) {
        return std::ranges::any_of(cell.region.segments, [](const auto& edge) { return edge->border; }) ||
               std::ranges::any_of(cell.neighbours, [&](const Cell* other) {
                   return sides[other->index] != sides[cell.index];
               });
    };
    // Hidden cells are peeled off from the rim inwards. If A is hidden at the border and B is
    // hidden behind it, clearing A puts B on the rim, so B is queued again and cleared too. A
    // hidden cell enclosed by visible ones of its territory keeps its side. Sides are only ever
    // cleared here, so the loop ends.
    while (!hidden.empty()) {
        const Cell& cell = *hidden.back();
        hidden.pop_back();
        if (sides[cell.index] == kNone || !isOnRim(cell)) continue;
        sides[cell.index] = kNone;
        for (const Cell* other : cell.neighbours) {
            if (!other->visible()) hidden.push_back(other);
        }
    }
    return sides;
}

void addNeighbour(Territory& territory, Territory& other) {
    if (!engine::contains(territory.neighbours, &other)) territory.neighbours.push_back(&other);
}

class FrontierSearch {
public:
    FrontierSearch(const CellList& cells, const TerritoryList& territories)
        : territories_(territories), sides_(sidesOf(cells, countOf(territories))) {}

    void visit(Cell& cell) {
        // A hidden cell inside the outline still shapes the frontier but is not listed among the
        // territory's cells.
        if (sideOf(cell.index) != kNone && cell.visible())
            territories_[sideOf(cell.index)]->cells.push_back(&cell);
        for (const Geom::SegmentPtr& edge : cell.region.segments) {
            if (edge->border) {
                decide({edge, cell.index, kNone});
            } else if (const auto [first, isNew] = seenOnce_.try_emplace(edge.get(), cell.index); !isNew) {
                // The cell visited first is `cell1`, which `decide` treats as the earlier side.
                decide({edge, first->second, cell.index});
                seenOnce_.erase(first);
            }
        }
    }

    /// An edge that was seen only once had a removed cell on its other side.
    void closeGaps(const Cell& cell) {
        for (const Geom::SegmentPtr& edge : cell.region.segments) {
            // Erasing also makes sure that the edge is settled once.
            if (!seenOnce_.empty() && seenOnce_.erase(edge.get()) > 0) decide({edge, cell.index, kNone});
        }
    }

    std::vector<Frontier> found;

private:
    int sideOf(int cellIndex) const { return cellIndex < 0 ? kNone : sides_[cellIndex]; }

    void decide(Frontier frontier) {
        Geom::Segment& edge = *frontier.segment;
        const int earlier = sideOf(frontier.cell1);
        const int later = sideOf(frontier.cell2);
        edge.disputingTerritory1Index = edge.border ? earlier : later;
        edge.disputingTerritory2Index = earlier;
        // The fields are written even when both sides agree, so nothing from a previous search
        // remains on the edge.
        edge.territoryIndex = ownerBetween(later, earlier);
        if (earlier == later) return;

        // Both sides are territories here, as an edge with one empty side belongs to the other. An
        // edge that a single territory owns makes no neighbours: against neutral territory 5, a
        // visible territory 2 owns the edge and neither is added to the other.
        if (edge.territoryIndex < 0) {
            addNeighbour(*territories_[later], *territories_[earlier]);
            addNeighbour(*territories_[earlier], *territories_[later]);
        }
        found.push_back(std::move(frontier));
    }

    int ownerBetween(int later, int earlier) const {
        if (later == kNone && earlier == kNone) return kUnownedFrontier;
        if (later == kNone || later == earlier) return earlier;
        if (earlier == kNone) return later;

        const Territory& mine = *territories_[later];
        const Territory& other = *territories_[earlier];
        // This comes before the neutral tests, so two hidden territories leave the edge unowned
        // even if one is neutral.
        if (!mine.visible() && !other.visible()) return kUnownedFrontier;
        // A neutral territory yields the edge. If both are neutral, the later one takes it.
        if (other.neutral) return later;
        if (mine.neutral) return earlier;
        if (mine.visible() && other.visible()) return kSharedFrontier;
        return mine.visible() ? later : earlier;
    }

    const TerritoryList& territories_;
    std::vector<int> sides_;
    /// With the cell that it was seen in. An edge leaves on its second sighting, which keeps the table small.
    std::unordered_map<const Geom::Segment*, int> seenOnce_;
};

} // namespace

std::vector<Frontier> findFrontiers(const CellList& cells, const TerritoryList& territories) {
    // Visiting appends to these lists, so a repeated search would otherwise double them.
    for (const auto& territory : territories) {
        territory->cells.clear();
        territory->neighbours.clear();
    }
    FrontierSearch search(cells, territories);
    for (const auto& cell : cells) {
        if (cell) search.visit(*cell);
    }
    for (const auto& cell : cells) {
        if (cell) search.closeGaps(*cell);
    }
    // A member of a local object is not moved implicitly, so without the move the list would be
    // copied.
    return std::move(search.found);
}

} // namespace Mosa
