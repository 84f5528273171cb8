/*
 * Draws a panel that edits the grid on the same object. Each row copies a property into a local
 * variable, lets a widget change the copy and calls the grid's setter only when the widget reports
 * a change. No values are kept between passes, so the panel follows changes made elsewhere.
 */
#include "grid/samples/stage/inspector.h"

#include <array>

namespace samples {
namespace {

// The two arrays run in parallel: an index chosen among the names looks up the topology, so an
// entry must be added or moved in both.
constexpr std::array kTopologies{GRID_TOPOLOGY::Irregular, GRID_TOPOLOGY::Box, GRID_TOPOLOGY::Hexagonal};
constexpr std::array kTopologyNames{"Irregular", "Box", "Hexagonal"};

void shapeRows(Gui& gui, Cellmosaic& grid) {
    if (int chosen = indexOf(kTopologies, grid.gridTopology()); gui.choice(chosen, kTopologyNames))
        grid.setGridTopology(kTopologies[chosen]);

    // The topology is read afresh, so a choice made just above already decides which rows this
    // pass shows.
    if (grid.gridTopology() == GRID_TOPOLOGY::Irregular) {
        if (int count = grid.numCells(); gui.slider("Cells", count, 10, 500)) grid.setNumCells(count);
        if (int rounds = grid.gridRelaxation(); gui.slider("Relaxation", rounds, 1, 8))
            grid.setGridRelaxation(rounds);
    } else {
        if (int rows = grid.rowCount(); gui.slider("Rows", rows, 2, 30)) grid.setRowCount(rows);
        if (int columns = grid.columnCount(); gui.slider("Columns", columns, 2, 40))
            grid.setColumnCount(columns);
    }
    if (int seed = grid.seed(); gui.slider("Seed", seed, 1, 100)) grid.setSeed(seed);
}

void territoryRows(Gui& gui, Cellmosaic& grid) {
    if (int count = grid.numTerritories(); gui.slider("Territories", count, 0, 16))
        grid.setNumTerritories(count);
    if (bool shown = grid.showTerritories(); gui.toggle("Frontiers", shown)) grid.setShowTerritories(shown);
    if (bool filled = grid.colorizeTerritories(); gui.toggle("Colours", filled))
        grid.setColorizeTerritories(filled);
}

} // namespace

void Inspector::onGui(Gui& gui) {
    Cellmosaic& grid = *sibling<Cellmosaic>();
    gui.panel("Inspector", [&] {
        shapeRows(gui, grid);
        territoryRows(gui, grid);
    });
}

} // namespace samples
