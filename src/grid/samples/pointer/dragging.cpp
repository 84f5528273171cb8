#include "grid/samples/grid_samples.h"

#include "engine/core/random.h"
#include "engine/storage/resources.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "grid/samples/stage/cell_visits.h"
#include "grid/samples/stage/chance.h"
#include "grid/samples/stage/stage.h"

#include <fmt/core.h>

namespace samples {
namespace {

class Demo23 : public Component {
public:
    Ref<Text> status;

    void onStart() override {
        constexpr int kColouredCells = 10;
        mosa = Cellmosaic::instance();
        for (int i = 0; i < kColouredCells; ++i) {
            const int cell = rng().range(0, mosa->cellCount());
            mosa->CellSetColor(cell, randomColorHsv());
        }
        mosa->OnCellDragStart.connect(Ref(this), &Demo23::pickUp);
        mosa->OnCellDrag.connect(Ref(this), &Demo23::carry);
        mosa->OnCellDragEnd.connect(Ref(this), &Demo23::drop);
    }

private:
    void pickUp(Cellmosaic&, int cellIndex) {
        status->text = fmt::format("Drag starts at cell {}", cellIndex);
    }

    void carry(Cellmosaic&, int origin, int target) {
        if (origin != target)
            status->text = fmt::format("Dragging from cell {}. Current cell: {}", origin, target);
    }

    void drop(Cellmosaic& grid, int origin, int target) {
        if (target < 0) {
            status->text = "Dragged out of grid";
            return;
        }
        status->text = fmt::format("Drag ends at cell {}", target);
        const Color carried = grid.CellGetColor(origin);
        grid.CellSetColor(origin, grid.CellGetColor(target));
        grid.CellSetColor(target, carried);
    }

    Ref<Cellmosaic> mosa;
};

Ref<Text> addStatusLine() {
    const Ref<Object> canvas = Object::create("Canvas");
    canvas->add<Canvas>();
    const Ref<Object> line = Object::create("Status", canvas);
    line->place(anchor::kTop, {0, -40}, {800, 40});
    const Ref<Text> text = line->add<Text>();
    text->font.regular = resources().font("body");
    text->fontSize = 24;
    text->text = "Drag a coloured cell onto another.";
    return text;
}

void build() {
    addFrontCamera(kNight);
    GridSettings settings = boxes(6, 9);
    settings.cellBorderColor = kSlate;
    settings.allowHighlightWhileDragging = true;
    addBoard(settings, kBoard, kPaper);
    addScript<Demo23>("Demo23")->status = addStatusLine();
}

void tour(Visitor& visitor) {
    visitor.drag(onCell(1, 1), onCell(3, 6));
}

} // namespace

Sample draggingSample() {
    return {"dragging", "Drag one cell onto another to swap their colours.", build, tour};
}

} // namespace samples
