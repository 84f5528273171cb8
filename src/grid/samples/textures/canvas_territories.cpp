/*
 * Reveals parts of one large picture by territory, with two keys that act on a fixed cell. Two
 * textures are in play: the world map, which onStart stores in the grid and the click handler
 * reads back from it, and the apple, which build assigns to Demo4b and the B key puts on the cell.
 * The clicks arrive as events, while the keys are polled each frame.
 */
#include "grid/samples/grid_samples.h"

#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/storage/resources.h"
#include "grid/samples/stage/cell_visits.h"
#include "grid/samples/stage/pictures.h"
#include "grid/samples/stage/stage.h"

namespace samples {
namespace {

class Demo4b : public GuiComponent {
public:
    TexturePtr texture;

    void onStart() override {
        mosa = Cellmosaic::instance();
        mosa->canvasTexture = paintWorldMap();
        // The lambda captures nothing: it takes the picture from the grid that raised the event,
        // so a canvas texture changed later would be used from the next click on.
        mosa->OnTerritoryClick.connect([](Cellmosaic& grid, int territoryIndex, int /*buttonIndex*/) {
            grid.TerritoryToggleRegionSurface(territoryIndex, true, colors::kWhite, false,
                                              grid.canvasTexture);
        });
    }

    void onUpdate() override {
        // Both keys use this one cell, whichever territory was clicked.
        constexpr int kCell = 20;
        if (input().wasPressed(Key::A)) mosa->CellBlink(kCell, colors::kYellow, colors::kBlue, 2);
        if (input().wasPressed(Key::B))
            mosa->CellToggleRegionSurface(kCell, true, colors::kWhite, false, texture);
    }

    void onGui(Gui& gui) override {
        banner(gui, 5, "Click on any position to reveal part of the canvas texture.");
    }

private:
    Ref<Cellmosaic> mosa;
};

void build() {
    addFrontCamera(kPaper);
    GridSettings settings = withTerritories(hexagons(12, 25), 9);
    settings.highlightMode = HIGHLIGHT_MODE::Territories;
    addBoard(settings, kMapBoard);
    addScript<Demo4b>("Demo4b")->texture = resources().sprite("Samples/apple")->texture;
}

void tour(Visitor& visitor) {
    // Three separate spots are clicked, then the pointer leaves the grid before the B key is
    // tapped, so that no highlight covers the result.
    for (const Vec2 at : {Vec2{0, 0}, Vec2{-0.3f, 0.2f}, Vec2{0.3f, -0.25f}}) visitor.clickAt(onGrid(at));
    visitor.moveTo({});
    visitor.tap(Key::B);
}

} // namespace

Sample canvasTerritoriesSample() {
    return {"canvas-territories", "Each clicked territory shows its own part of one large picture.", build,
            tour};
}

} // namespace samples
