/*
 * Shares the free cells out among new territories, either by growth from random seeds or by the
 * colours of a map. Both ways first free every cell and then hand cells over through `claim`,
 * which keeps a cell's index and its territory's list in step. Growth plants all the seeds before
 * any territory spreads, and then lets each take one cell a turn.
 */
#include "grid/territories/territory_seeding.h"

#include "engine/core/random.h"
#include "engine/render/texture.h"

#include <algorithm>
#include <optional>

namespace Mosa {
namespace {

using engine::countOf;

// Empty slots in the cell list count as not free, so callers may pass them without a check.
bool isFree(const Cell* cell) {
    return cell && cell->territoryIndex < 0 && cell->visible();
}

void freeAll(const CellList& cells) {
    for (const auto& cell : cells) {
        if (cell) cell->territoryIndex = -1;
    }
}

// The name is the territory's position in the list, so the first is called "0".
Territory& addTerritory(TerritoryList& territories, Color fillColor) {
    territories.push_back(std::make_unique<Territory>(std::to_string(territories.size())));
    territories.back()->fillColor = fillColor;
    return *territories.back();
}

void claim(TerritoryList& territories, int index, Cell& cell) {
    cell.territoryIndex = static_cast<std::int16_t>(index);
    territories[index]->cells.push_back(&cell);
}

// Runs once around the list from `start`: with 10 cells and a start of 8 it tries 8, 9, 0 and so
// on up to 7. It gives null when no cell is free.
Cell* firstFreeCell(const CellList& cells, int start) {
    for (int tried = 0; tried < countOf(cells); ++tried) {
        Cell* cell = cells[(start + tried) % countOf(cells)].get();
        if (isFree(cell)) return cell;
    }
    return nullptr;
}

/// Moves `cursor` past the cells that have no free neighbour, since they never gain one.
Cell* nextFreeNeighbour(const Territory& territory, std::size_t& cursor) {
    // The cursor stays on a cell until its free neighbours are used up. As claimed cells are
    // appended, the territory spreads from its seed in the order of claiming.
    for (; cursor < territory.cells.size(); ++cursor) {
        const std::vector<Cell*>& neighbours = territory.cells[cursor]->neighbours;
        if (const auto found = std::ranges::find_if(neighbours, isFree); found != neighbours.end())
            return *found;
    }
    return nullptr;
}

void growByTurns(TerritoryList& territories) {
    std::vector<std::size_t> cursors(territories.size());
    // Each round clears the flag and a claim sets it again, so growth ends after the first round
    // in which no territory gained a cell.
    for (bool grew = true; std::exchange(grew, false);) {
        for (int index = 0; index < countOf(territories); ++index) {
            // One cell a turn keeps the sizes level until a territory is hemmed in.
            Cell* cell = nextFreeNeighbour(*territories[index], cursors[index]);
            if (!cell) continue;
            claim(territories, index, *cell);
            grew = true;
        }
    }
}

std::optional<Color> colorUnder(const Cell& cell, const engine::Texture& map) {
    const engine::Vec2i texel{(cell.center + 0.5f) * Vec2{map.size()}};
    // The clamp changes only texels outside the map. On a map 64 wide, a centre at x 0 reads
    // column 32, while one at 0.5 gives 64 and has no colour.
    if (texel != glm::clamp(texel, engine::Vec2i{0}, map.size() - 1)) return std::nullopt;
    return map.pixel(texel.x, texel.y);
}

Vec2 meanCenter(const std::vector<Cell*>& cells) {
    Geom::Point sum;
    for (const Cell* cell : cells) sum = sum + Geom::Point::from(cell->center);
    // The count is not zero, because each territory is made together with its first claim.
    return (sum / countOf(cells)).vector2();
}

} // namespace

TerritoryList growTerritories(const CellList& cells, std::span<const Color> fillColors) {
    freeAll(cells);
    TerritoryList territories;
    for (const Color fillColor : fillColors) {
        Cell* seed = firstFreeCell(cells, engine::rng().range(0, countOf(cells)));
        if (!seed) break;
        addTerritory(territories, fillColor).center = seed->center;
        // Claimed at once, so that the next colour cannot start from the same cell.
        claim(territories, countOf(territories) - 1, *seed);
    }
    growByTurns(territories);
    return territories;
}

TerritoryList territoriesFromColorMap(const CellList& cells, const engine::Texture& map, Color neutral) {
    freeAll(cells);
    TerritoryList territories;
    std::vector<Color> colors;
    for (const auto& cell : cells) {
        const std::optional<Color> color = isFree(cell.get()) ? colorUnder(*cell, map) : std::nullopt;
        if (!color) continue;
        if (!engine::contains(colors, *color)) {
            // Colours and territories are added in step, so a colour's position in `colors` is
            // also the index of its territory.
            colors.push_back(*color);
            const bool isNeutral = color->withAlpha(neutral.a) == neutral;
            addTerritory(territories, isNeutral ? engine::colors::kClear : *color).setVisible(!isNeutral);
        }
        claim(territories, engine::indexOf(colors, *color), *cell);
        if (countOf(colors) == MAX_TERRITORIES) break;
    }
    for (const auto& territory : territories) territory->center = meanCenter(territory->cells);
    return territories;
}

} // namespace Mosa
