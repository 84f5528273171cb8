/*
 * Fades up to three cells in one random colour at every press of the left button. It reads the
 * button in each frame instead of using the grid's click event, so the place of the click does not
 * matter.
 */
#include "grid/samples/grid_samples.h"

#include "engine/input/input.h"
#include "grid/samples/stage/cell_visits.h"
#include "grid/samples/stage/chance.h"
#include "grid/samples/stage/stage.h"

namespace samples {
namespace {

class Demo5 : public GuiComponent {
public:
    void onStart() override { mosa = Cellmosaic::instance(); }

    void onUpdate() override {
        if (!input().wasPressed(MouseButton::Left)) return;
        const Color color = randomColor();
        for (int i = 0; i < 3; ++i) {
            // The grid is a unit square about its centre, so a vector of length 1 is halved to
            // stay within it.
            const Vec2 point = randomUnitVector() * 0.5f;
            // A point may miss the cells, and two may hit the same one.
            if (const Cell* cell = mosa->CellGetAtPosition({point, 0}))
                mosa->CellFadeOut(cell, color, randomFadeTime());
        }
    }

    void onGui(Gui& gui) override { banner(gui, 5, "Click to highlight random cells at same time."); }

private:
    Ref<Cellmosaic> mosa;
};

void build() {
    addFrontCamera(kPaper);
    GridSettings settings = irregularCells(160);
    settings.highlightMode = HIGHLIGHT_MODE::None;
    addBoard(settings);
    addScript<Demo5>("Demo5");
}

void tour(Visitor& visitor) {
    // Clicks the middle each time, as the script picks its own places.
    for (int click = 0; click < 6; ++click) visitor.clickAt(onGrid({0, 0}));
}

} // namespace

Sample randomFadesSample() {
    return {"random-fades", "Each click fades out three cells at random.", build, tour};
}

} // namespace samples
