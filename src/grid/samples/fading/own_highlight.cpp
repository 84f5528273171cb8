/*
 * Swaps the grid's highlight for a fade and merges cells on a click. The script connects both
 * handlers when it starts, and from then on the grid's events drive it. The tour plays the clicks
 * and the pointer moves that set them off.
 */
#include "grid/samples/grid_samples.h"

#include "grid/samples/stage/cell_visits.h"
#include "grid/samples/stage/chance.h"
#include "grid/samples/stage/inspector.h"
#include "grid/samples/stage/stage.h"

namespace samples {
namespace {

class DemoOrtho : public GuiComponent {
public:
    void onStart() override {
        mosa = Cellmosaic::instance();
        mosa->OnCellHighlight.connect([](Cellmosaic& grid, int cellIndex, bool& cancelHighlight) {
            // The flag is passed by reference: setting it tells the grid to leave out its own
            // highlight, which would otherwise compete with the fade.
            cancelHighlight = true;
            grid.CellFadeOut(cellIndex, colors::kYellow, 2);
        });
        mosa->OnCellClick.connect([](Cellmosaic& grid, int cellIndex, int /*buttonIndex*/) {
            mergeWithRandomNeighbour(grid, cellIndex);
        });
        for (const auto& cell : mosa->cells) mosa->CellSetColor(cell->index, colors::kYellow);
    }

    void onGui(Gui& gui) override {
        banner(gui, 5, "Try changing the grid properties in Inspector. You can click a cell to merge it.",
               kWhiteCentred);
    }

private:
    Ref<Cellmosaic> mosa;
};

void build() {
    addFrontCamera(kNight, 280);
    GridSettings settings = hexagons(10, 17);
    settings.cellBorderColor = Color::hex(0xa0741a);
    addBoard(settings)->object()->add<Inspector>();
    addScript<DemoOrtho>("DemoOrtho");
}

void tour(Visitor& visitor) {
    // The place stays the same, so each further click acts on whatever cell the last merge left
    // there.
    for (int click = 0; click < 3; ++click) visitor.clickAt(onCell(7, 4));
    // Eleven stops of 0.12 s take about 1.3 s, so the last cell is reached before the first fade
    // of 2 has run out.
    for (int column = 3; column < 14; ++column) {
        visitor.moveTo(onCell(3, column));
        visitor.wait(0.12f);
    }
}

} // namespace

Sample ownHighlightSample() {
    return {"own-highlight", "The highlight is replaced by a fade; a click merges the cell with a neighbour.",
            build, tour};
}

} // namespace samples
