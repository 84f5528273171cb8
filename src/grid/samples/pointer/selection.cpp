/*
 * Lets a rectangle dragged over a hexagonal grid pick out cells. `onStart` turns rectangle
 * selection on and connects the handlers: a selection turns yellow, a drag previews in half
 * transparent green, and a clicked cell turns red. Both rectangle handlers receive two corners in
 * the grid's local space and share one lookup for the cells between them.
 */
#include "grid/samples/grid_samples.h"

#include "engine/input/input.h"
#include "engine/storage/resources.h"
#include "grid/pointer/rectangle_selection.h"
#include "grid/samples/stage/cell_visits.h"
#include "grid/samples/stage/stage.h"

namespace samples {
namespace {

class Demo20 : public Component {
public:
    const Sprite* rectangleTexture = nullptr;

    void onStart() override {
        mosa = Cellmosaic::instance();
        mosa->setEnableRectangleSelection(true);
        mosa->rectangleSelection()->rectangleSprite = rectangleTexture;
        mosa->OnRectangleSelection.connect(select);
        mosa->OnRectangleDrag.connect(preview);
        mosa->OnCellClick.connect([](Cellmosaic& grid, int cellIndex, int /*buttonIndex*/) {
            grid.CellSetColor(cellIndex, colors::kRed);
        });
    }

private:
    static std::vector<int> cellsBetween(const Cellmosaic& grid, Vec2 localStart, Vec2 localEnd) {
        std::vector<int> cellIndices;
        grid.CellGetInArea(localStart, localEnd, cellIndices);
        return cellIndices;
    }

    static void select(Cellmosaic& grid, Vec2 localStart, Vec2 localEnd) {
        // Clearing has to come first; after the colouring it would wipe the new selection too.
        grid.ClearAll();
        grid.CellSetColor(cellsBetween(grid, localStart, localEnd), colors::kYellow);
    }

    static void preview(Cellmosaic& grid, Vec2 localStart, Vec2 localEnd) {
        // The key is read at every drag event, so the preview can start or stop in the middle of a
        // drag.
        if (!input().isHeld(Key::LeftShift)) return;
        grid.HideAll();
        grid.CellSetColor(cellsBetween(grid, localStart, localEnd), colors::kGreen.withAlpha(0.5f));
    }

    Ref<Cellmosaic> mosa;
};

void build() {
    addFrontCamera(kPaper);
    addBoard(hexagons(12, 32), kWideBoard);
    // `onStart` passes the sprite on to the grid, so it must be set before the script starts.
    addScript<Demo20>("Demo20")->rectangleTexture = resources().sprite("UI/slot_glow");
}

void tour(Visitor& visitor) {
    visitor.drag(onCell(2, 4), onCell(7, 12));
    visitor.moveTo(onCell(10, 17));
    // The tour doesn't release this press, and so ends in the middle of a second drag.
    visitor.press();
    visitor.moveTo(onCell(4, 27));
}

} // namespace

Sample selectionSample() {
    return {"selection", "Drag a rectangle to select cells; with Left Shift they light up as you go.", build,
            tour};
}

} // namespace samples
