/*
 * Hides all cells of a hexagonal grid at the start and lets clicks show them and hide them again.
 * `onStart` does the hiding, then connects one handler that flips the clicked cell and three that
 * log the course of a drag.
 */
#include "grid/samples/grid_samples.h"

#include "engine/core/log.h"
#include "grid/samples/stage/cell_visits.h"
#include "grid/samples/stage/stage.h"

namespace samples {
namespace {

class Demo3 : public GuiComponent {
public:
    void onStart() override {
        mosa = Cellmosaic::instance();
        for (const auto& cell : mosa->cells) mosa->CellSetVisible(cell->index, false);
        // One redraw after the loop serves all 8 * 22 = 176 cells.
        mosa->Redraw();

        mosa->OnCellClick.connect([](Cellmosaic& grid, int cellIndex, int /*buttonIndex*/) {
            grid.CellSetVisible(cellIndex, !grid.CellIsVisible(cellIndex));
        });
        mosa->OnCellDragStart.connect(
            [](Cellmosaic&, int cellIndex) { logInfo("Drag starts on cell {}", cellIndex); });
        mosa->OnCellDrag.connect(
            [](Cellmosaic&, int origin, int target) { logInfo("Dragging cell {} over {}", origin, target); });
        mosa->OnCellDragEnd.connect(
            [](Cellmosaic&, int /*origin*/, int target) { logInfo("Drags ends on {}", target); });
    }

    void onGui(Gui& gui) override { banner(gui, 5, "Click on any position to toggle cell visibility."); }

private:
    Ref<Cellmosaic> mosa;
};

void build() {
    addFrontCamera(kPaper);
    GridSettings settings = hexagons(8, 22);
    settings.cellBorderColor = colors::kWhite;
    addBoard(settings, kWideBoard);
    addScript<Demo3>("Demo3");
}

void tour(Visitor& visitor) {
    // Integer division makes a staircase: column 4 gives row 2, columns 6 to 8 give row 3 and
    // column 17 gives row 6. Each of the 14 cells is clicked once, so they go from hidden to
    // shown.
    for (int column = 4; column < 18; ++column) visitor.clickAt(onCell(1 + column / 3, column));
}

} // namespace

Sample visibilitySample() {
    return {"visibility", "Clicks show and hide cells; the console follows drags.", build, tour};
}

} // namespace samples
