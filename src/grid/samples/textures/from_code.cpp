/*
 * Creates a grid at run time from the prefab and sets it up property by property, where the other
 * samples pass finished settings. Demo15 makes the grid in its onStart and logs cell clicks.
 * ModePanel, on the same object, switches what the pointer highlights, and so decides whether
 * those clicks are reported at all. The two share no fields and meet only through the grid.
 */
#include "grid/samples/grid_samples.h"

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/prefab.h"
#include "grid/samples/stage/cell_visits.h"
#include "grid/samples/stage/stage.h"

namespace samples {
namespace {

class Demo15 : public Component {
public:
    void onStart() override {
        mosa = Cellmosaic::prefab()->instantiateAt({0, 0, 500})->get<Cellmosaic>();
        mosa->setGridTopology(GRID_TOPOLOGY::Hexagonal);
        mosa->setRowCount(48);
        mosa->setColumnCount(64);
        mosa->setCellBorderColor(colors::kYellow);
        mosa->sibling<MeshRenderer>()->material->setColor(colors::kBlack);
        mosa->setShowTerritories(true);
        mosa->setNumTerritories(8);
        mosa->setTerritoryDisputedFrontierColor(colors::kRed);
        // Because of this starting mode, the cell handler connected below logs nothing until the
        // panel's toggle is switched on.
        mosa->setHighlightMode(HIGHLIGHT_MODE::Territories);
        mosa->OnCellClick.connect(OnCellClickHandler);
    }

private:
    static void OnCellClickHandler(Cellmosaic&, int cellIndex, int buttonIndex) {
        logInfo("Clicked on cell #{} with button {}", cellIndex, buttonIndex);
    }

    Ref<Cellmosaic> mosa;
};

/// The grid raises the events of cells only while it highlights cells.
class ModePanel : public GuiComponent {
public:
    void onGui(Gui& gui) override {
        // Looked up on each call instead of being stored, since the grid does not exist yet when
        // the panel is added: Demo15 creates it when it starts.
        const Ref<Cellmosaic> grid = Cellmosaic::instance();
        gui.panel("Pointer", [&] {
            // The local flag is read afresh from the grid, so the toggle shows the true mode even
            // if it was changed elsewhere. The mode is set only when the toggle reports a change.
            if (bool cells = grid->highlightMode() == HIGHLIGHT_MODE::Cells; gui.toggle("Pick cells", cells))
                grid->setHighlightMode(cells ? HIGHLIGHT_MODE::Cells : HIGHLIGHT_MODE::Territories);
        });
    }
};

void build() {
    // The template's grid is one unit across.
    addFrontCamera(kNight, 0.56f);
    // Both components sit on one object, the script first and the panel beside it.
    addScript<Demo15>("Demo15")->object()->add<ModePanel>();
}

void tour(Visitor& visitor) {
    visitor.clickAt(onGrid({0.1f, 0.1f}));
    visitor.wait(0.3f);
}

} // namespace

Sample fromCodeSample() {
    return {"from-code", "A script makes a grid of hexagons and territories from the object template.", build,
            tour};
}

} // namespace samples
