/*
 * Walks a small grid over a large terrain in steps, while a button reshapes the ground beneath it.
 * The terrain is built first, then the grid, then Demo10, whose onStart picks up the grid and
 * starts the MoveGrid routine. From there the routine and the button act on the same grid
 * independently: one sets its centre, the other gives its terrain new heights and generates it
 * again.
 */
#include "grid/samples/grid_samples.h"

#include "grid/samples/frame/visitor.h"
#include "grid/samples/stage/gui_resizer.h"
#include "grid/samples/stage/stage.h"
#include "grid/samples/terrain/landscape.h"

namespace samples {
namespace {

class Demo10 : public GuiComponent {
public:
    void onStart() override {
        mosa = Cellmosaic::instance();
        GUIResizer::Init(800, 500);
        start(MoveGrid());
    }

    void onGui(Gui& gui) override {
        GUIResizer::AutoResize(gui);
        gui.label({10, 5, 160, 30},
                  "Example of a 10x10 grid with a grid scale of 0.1 which means the terrain can hold 100x100 "
                  "cells.",
                  kBlackLeft);
        gui.label({10, 25, 160, 30},
                  "Open the Demo10 script to learn how to assign gridCenter property using code.",
                  kBlackLeft);
        gui.label({10, 50, 160, 30}, "Steepness", kBlackLeft);
        gui.slider({80, 65, 100, 30}, "Steepness", terrainSteepness, 0, 10);
        if (gui.button({10, 90, 160, 30}, "Randomize Terrain")) RandomizeTerrain(0.75f);
    }

private:
    /// The centre is counted in the terrain's hundred cells, ten at a time.
    Routine MoveGrid() {
        for (;;) {
            // The column steps through the tens and wraps from 90 to 0, and only that wrap
            // advances the row. A full round is therefore 100 stops, half a second apart.
            gridCenterX = (gridCenterX + 10) % 100;
            if (gridCenterX == 0) gridCenterY = (gridCenterY + 10) % 100;
            // Taking off 45 centres the walk on the terrain: 0 becomes -0.45 and 90 becomes 0.45.
            // As the grid is a tenth of the terrain wide, its outer edge then lies at 0.5, right
            // at the terrain's border.
            mosa->setGridCenter(Vec2(gridCenterX - 45, gridCenterY - 45) / 100.0f);
            co_await seconds(0.5f);
        }
    }

    void RandomizeTerrain(float strength) {
        reshapeTerrain(*mosa, noiseHeights(*mosa, terrainSteepness, strength));
    }

    Ref<Cellmosaic> mosa;
    float terrainSteepness = 2;
    int gridCenterY = 0;
    int gridCenterX = 0;
};

void build() {
    addPerspectiveCamera({200, 230, -110}, {200, 0, 160});
    GridSettings settings = boxes(10, 10);
    settings.gridScale = {0.1f, 0.1f};
    settings.cellBorderColor = colors::kBlack;
    settings.gridElevation = 0.5f;
    addGridOn(addLandscape({400, 50, 400}), settings);
    addScript<Demo10>("Demo10");
}

void tour(Visitor& visitor) {
    // Thirteen steps' worth of time, enough to finish the first row and start on the second.
    visitor.wait(6.5f);
}

} // namespace

Sample movingGridSample() {
    return {"moving-grid", "A small grid walks across a large terrain.", build, tour};
}

} // namespace samples
