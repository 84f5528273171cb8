/*
 * Lets the user found a territory with a left click, grow it cell by cell and destroy one with a
 * right click. Both handlers of Demo26 share one pointer, which is null until a territory is
 * founded and decides whether a left click creates or extends. Each handler accepts a different
 * button, so a single click is never acted on by both.
 */
#include "grid/samples/grid_samples.h"

#include "grid/samples/stage/cell_visits.h"
#include "grid/samples/stage/stage.h"

namespace samples {
namespace {

class Demo26 : public Component {
public:
    void onStart() override {
        mosa = Cellmosaic::instance();
        mosa->OnCellClick.connect(Ref(this), &Demo26::OnCellClick);
        mosa->OnTerritoryClick.connect(Ref(this), &Demo26::OnTerritoryClick);
    }

private:
    void OnCellClick(Cellmosaic& grid, int cellIndex, int buttonIndex) {
        if (buttonIndex != kLeftButton) return;
        if (!territory) {
            territory = grid.TerritoryCreate(cellIndex);
            territory->fillColor = colors::kBlue;
        } else if (const int index = grid.TerritoryGetIndex(territory);
                   grid.CellIsAdjacentToTerritory(cellIndex, index)) {
            grid.CellSetTerritory(cellIndex, index);
        }
    }

    void OnTerritoryClick(Cellmosaic& grid, int territoryIndex, int buttonIndex) {
        if (buttonIndex != kRightButton) return;
        grid.TerritoryDestroy(territoryIndex);
        // Without this, the next left click could look up a territory that has just been
        // destroyed. It is cleared whichever territory was clicked, so the next left click founds
        // a new one.
        territory = nullptr;
    }

    Ref<Cellmosaic> mosa;
    /// The one being built. Nothing in this scene regenerates the grid, which would end its life.
    Territory* territory = nullptr;
};

void build() {
    addFrontCamera(kPaper);
    GridSettings settings = withTerritories(hexagons(10, 27), 3);
    settings.colorizeTerritories = true;
    addBoard(settings, kWideBoard, Color::hex(0xb9bfc4));
    addScript<Demo26>("Demo26");
}

void tour(Visitor& visitor) {
    for (int column = 11; column < 16; ++column) {
        // The first click founds the territory at row 4, column 11. Each of the other fourteen
        // cells touches one clicked before it, so all are accepted.
        for (int row = 4; row < 7; ++row) visitor.clickAt(onCell(row, column));
    }
    visitor.moveTo({});
}

} // namespace

Sample foundingSample() {
    return {"founding", "Left clicks found a territory and add cells next to it; a right click destroys it.",
            build, tour};
}

} // namespace samples
