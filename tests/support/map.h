#pragma once

#include "grid/cellmosaic.h"
#include "support/game.h"
#include "worldmap/grid_click_detector.h"

namespace vell::test {

/// The scripted player on the world map that is loaded.
class Map {
public:
    explicit Map(Game& game) : game_(game) {}

    static Mosa::Cellmosaic& grid() { return *Mosa::Cellmosaic::instance(); }
    static GridClickDetector& controller() { return *RunData::gridClick; }
    /// Whether the map is there and would take a click.
    static bool isReady();
    static std::vector<int> cellsTagged(int tag);
    static std::vector<int> startCells();

    void waitUntilReady();
    /// Drags the map first when the cell is out of sight.
    void clickCell(int cell);
    /// Answers the start prompt and lands on the cell.
    void setOutFrom(int cell);
    /// Clicks the cell, and waits until the hero stands still.
    void stepTo(int cell);

private:
    Game& game_;
};

} // namespace vell::test
