/*
 * Plays the world map with the mouse, on top of Game's clicks and drags. A cell's grid position is
 * projected through the main camera afresh for each use, because a drag moves the view. clickCell
 * does not wait by itself, so setOutFrom and stepTo call waitUntilReady before it, and a direct
 * caller has to see to that too.
 */
#include "support/map.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "worldmap/cell_tag.h"
#include "worldmap/grid_experiment.h"

namespace vell::test {
namespace {

/// The share of the screen's width, at each side, in which a cell counts as out of sight.
constexpr float kMargin = 0.08f;
constexpr int kMostDrags = 4;

Vec2 screenPositionOf(int cell) {
    return Camera::main()->worldToScreen(Map::grid().CellGetPosition(cell));
}

} // namespace

bool Map::isReady() {
    // controller() dereferences this pointer, so the null check has to come first.
    if (!RunData::gridClick) return false;
    const GridClickDetector& map = controller();
    return map.windowsOpen == 0 && map.delayTimer <= 0 && !map.travelPlayer &&
           !Canvas::pick(screenSize() / 2.0f);
}

std::vector<int> Map::cellsTagged(int tag) {
    std::vector<int> cells;
    for (const auto& cell : grid().cells) {
        if (cell->tag == tag) cells.push_back(cell->index);
    }
    return cells;
}

std::vector<int> Map::startCells() {
    std::vector<int> cells = cellsTagged(cellTag::kOpenLand);
    std::erase_if(
        cells, [column = firstLandColumn(grid())](int cell) { return grid().CellGetColumn(cell) != column; });
    return cells;
}

void Map::waitUntilReady() {
    game_.waitUntil("the map takes clicks", isReady);
}

void Map::clickCell(int cell) {
    const Vec2 middle = screenSize() / 2.0f;
    // On a screen 1000 wide, a cell at x = 950 has offset 0.45, beyond the limit of 0.42, so the
    // mouse drags from 500 to 250. After four drags the click goes ahead wherever the cell is.
    for (int drag = 0; drag < kMostDrags; ++drag) {
        const float offset = (screenPositionOf(cell).x - middle.x) / screenSize().x;
        if (std::abs(offset) < 0.5f - kMargin) break;
        game_.dragBetween(middle, middle - Vec2{std::copysign(middle.x / 2, offset), 0});
    }
    game_.clickAt(screenPositionOf(cell));
}

void Map::setOutFrom(int cell) {
    game_.waitUntil("the start prompt is clear",
                    [] { return Game::isShown("StartPromptOk") && Game::canReach("StartPromptOk"); });
    game_.click("StartPromptOk");
    waitUntilReady();
    clickCell(cell);
}

void Map::stepTo(int cell) {
    waitUntilReady();
    clickCell(cell);
    // A map controller that is gone also counts as standing still, so a step that ends the map
    // does not hang the wait.
    game_.waitUntil("the hero stands still",
                    [] { return !RunData::gridClick || !controller().travelPlayer; });
}

} // namespace vell::test
