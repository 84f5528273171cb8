/*
 * Fades out one cell per frame, going along the rows and starting over at the end. A routine
 * started with the script keeps the position between frames, so no update method is needed.
 */
#include "grid/samples/grid_samples.h"

#include "grid/samples/frame/visitor.h"
#include "grid/samples/stage/chance.h"
#include "grid/samples/stage/stage.h"

namespace samples {
namespace {

class Demo7 : public Component {
public:
    void onStart() override {
        mosa = Cellmosaic::instance();
        start(HighlightCell());
    }

private:
    Routine HighlightCell() {
        for (;;) {
            // Steps before it fades, so the first cell is column 1 of row 0; column 0 of that row
            // has its turn when the sweep comes round.
            currentCol = (currentCol + 1) % mosa->columnCount();
            if (currentCol == 0) currentRow = (currentRow + 1) % mosa->rowCount();
            if (const Cell* cell = mosa->CellGetAtPosition(currentCol, currentRow)) {
                const float duration = randomFadeTime();
                mosa->CellFadeOut(cell, randomColor(), duration);
            }
            // Hands control back until the next frame; without it the endless loop would freeze
            // the program.
            co_await endOfFrame();
        }
    }

    Ref<Cellmosaic> mosa;
    int currentRow = 0;
    int currentCol = 0;
};

void build() {
    addFrontCamera(kPaper, 210);
    addBoard(hexagons(10, 17));
    addScript<Demo7>("Demo7");
}

void tour(Visitor& visitor) {
    // The sweep needs no input, so the tour just lets it run.
    visitor.wait(3.5f);
}

} // namespace

Sample sweepSample() {
    return {"sweep", "One cell after another fades out, a new one every frame.", build, tour};
}

} // namespace samples
