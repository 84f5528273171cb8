/*
 * Sets three grids of different topology side by side and logs which of them was clicked, and on
 * which cell. One script serves them all: its `onStart` connects a handler to the grids that exist
 * by then, so the boards have to be created before it starts.
 */
#include "grid/samples/grid_samples.h"

#include "engine/core/log.h"
#include "grid/samples/frame/visitor.h"
#include "grid/samples/stage/stage.h"

namespace samples {
namespace {

class Clicker : public Component {
public:
    void onStart() override {
        for (const Ref<Cellmosaic> grid : Cellmosaic::grids()) {
            grid->OnCellClick.connect([](Cellmosaic& clicked, int cellIndex, int /*buttonIndex*/) {
                logInfo("Clicked on Grid {} on cell {}", clicked.object()->name, cellIndex);
            });
        }
    }
};

void addNamedBoard(std::string name, GridSettings settings, float x) {
    const Ref<Object> board = addBoard(std::move(settings), {250, 250})->object();
    // The click handler logs this name to tell the boards apart.
    board->name = std::move(name);
    board->setPosition({x, 0, 0});
}

void build() {
    addFrontCamera(kPaper);
    // Boards 250 wide with centres 270 apart leave gaps of 20.
    addNamedBoard("Boxes", boxes(8, 8), -270);
    addNamedBoard("Hexagons", hexagons(7, 8), 0);
    addNamedBoard("Irregular", irregularCells(60), 270);
    addScript<Clicker>("Clicker");
}

void tour(Visitor& visitor) {
    visitor.clickAt(Visitor::onScreen({10, 10, 0}));
    visitor.wait(0.3f);
}

} // namespace

Sample severalGridsSample() {
    return {"several-grids", "Three grids in one scene; the console says which of them was clicked.", build,
            tour};
}

} // namespace samples
