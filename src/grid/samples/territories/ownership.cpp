/*
 * Hands cells from one territory to another by mouse button, with modifier keys that show
 * frontiers or colour a region instead. Demo11 sets the colours and the neutral territory once in
 * onStart, and then every click goes through changeCellOwner, which looks at the keys held at that
 * moment. The X key leads back to ResetSurfaces, the same step that prepares the surfaces at the
 * start.
 */
#include "grid/samples/grid_samples.h"

#include "engine/input/input.h"
#include "grid/samples/stage/cell_visits.h"
#include "grid/samples/stage/chance.h"
#include "grid/samples/stage/stage.h"

namespace samples {
namespace {

class Demo11 : public GuiComponent {
public:
    void onStart() override {
        mosa = Cellmosaic::instance();
        ResetSurfaces();
        mosa->setTerritoryDisputedFrontierColor(colors::kYellow);
        mosa->TerritorySetFrontierColor(0, colors::kRed);
        mosa->TerritorySetFrontierColor(1, colors::kBlue);
        mosa->TerritorySetNeutral(0, true);
        mosa->OnCellClick.connect(Ref(this), &Demo11::changeCellOwner);
    }

    void onUpdate() override {
        if (input().wasPressed(Key::X)) ResetSurfaces();
    }

    void onGui(Gui& gui) override {
        banner(gui, 5, "Click on any cell with left or right buttons to set cell territory.");
        banner(gui, 20, "(Territory in gray is marked as neutral)");
        banner(gui, 35, "(Hold left shift and click to show frontier cells)");
        banner(gui, 50, "(Hold left control and color random cells in region, X to clear all)");
    }

private:
    void ResetSurfaces() {
        mosa->ClearAll();
        // Has to follow ClearAll, which would otherwise wipe the grey surface that marks territory
        // 0 as the neutral one.
        mosa->TerritoryToggleRegionSurface(0, true, {0.2f, 0.2f, 0.2f, 1});
    }

    void changeCellOwner(Cellmosaic& grid, int cellIndex, int buttonIndex) {
        const int territory = grid.CellGetTerritoryIndex(cellIndex);
        // Shift is tested first, so it wins when both keys are held. With either key the click
        // changes no ownership.
        if (input().isHeld(Key::LeftShift)) {
            // The list is a member so that its storage can be reused from click to click.
            grid.TerritoryGetFrontierCells(territory, cellIndices);
            grid.CellFlash(cellIndices, colors::kWhite, 2);
        } else if (input().isHeld(Key::LeftControl)) {
            // A territory may be split into separate regions; only the one holding the clicked
            // cell is coloured, with a new random colour for each cell.
            const int region = grid.CellGetTerritoryRegionIndex(cellIndex);
            for (const Cell* cell : grid.TerritoryGetCells(territory, region))
                grid.CellSetColor(cell, randomColor());
        } else {
            // Button index 0 gives territory 1 and index 1 gives territory 2. The added one means
            // that a click never assigns a cell to territory 0, the neutral one.
            grid.CellSetTerritory(cellIndex, buttonIndex + 1);
        }
    }

    Ref<Cellmosaic> mosa;
    std::vector<int> cellIndices;
};

void build() {
    addFrontCamera(kPaper);
    GridSettings settings = withTerritories(hexagons(12, 32), 4);
    settings.colorizeTerritories = true;
    addBoard(settings, kWideBoard, Color::hex(0xb9bfc4));
    addScript<Demo11>("Demo11");
}

void tour(Visitor& visitor) {
    // Moves a row of twelve cells to one territory, then the right click gives a single cell to
    // another.
    for (int column = 10; column < 22; ++column) visitor.clickAt(onCell(6, column));
    visitor.clickAt(onCell(2, 3), MouseButton::Right);
    visitor.moveTo({});
}

} // namespace

Sample ownershipSample() {
    return {"ownership", "Clicks move cells from one territory to another.", build, tour};
}

} // namespace samples
