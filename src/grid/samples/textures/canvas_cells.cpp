/*
 * Reveals one large picture piece by piece as cells are clicked. build gives the texture to Demo4a
 * after adding it, so onStart, which copies it to the grid's canvasTexture, has to run later than
 * that. Each click then passes the same texture to the clicked cell's surface.
 */
#include "grid/samples/grid_samples.h"

#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "grid/samples/stage/cell_visits.h"
#include "grid/samples/stage/pictures.h"
#include "grid/samples/stage/stage.h"

namespace samples {
namespace {

class Demo4a : public GuiComponent {
public:
    TexturePtr texture;

    void onStart() override {
        mosa = Cellmosaic::instance();
        mosa->OnCellClick.connect(Ref(this), &Demo4a::TextureCell);
        mosa->canvasTexture = texture;
    }

    void onUpdate() override {
        if (input().wasPressed(Key::A)) mosa->SetDimensions(2, 2, true);
    }

    void onGui(Gui& gui) override {
        banner(gui, 5, "Click on any position to reveal part of the canvas texture.");
    }

private:
    void TextureCell(Cellmosaic& grid, int cellIndex, int /*buttonIndex*/) {
        // Every click passes the same arguments, so clicking a revealed cell again does not hide
        // it.
        grid.CellToggleRegionSurface(cellIndex, true, colors::kWhite, false, texture);
    }

    Ref<Cellmosaic> mosa;
};

void build() {
    addFrontCamera(kPaper);
    addBoard(hexagons(6, 13), kMapBoard);
    addScript<Demo4a>("Demo4a")->texture = paintWorldMap();
}

void tour(Visitor& visitor) {
    for (int column = 2; column < 10; ++column) {
        // Integer division shifts the three rows down as the columns advance: column 2 starts at
        // row 0, column 3 at row 1 and column 9 at row 3. The last click lands in row 5, the
        // bottom index of the six rows.
        for (int row = 0; row < 3; ++row) visitor.clickAt(onCell(row + column / 3, column));
    }
    visitor.moveTo({});
}

} // namespace

Sample canvasCellsSample() {
    return {"canvas-cells", "Each clicked cell shows its own part of one large picture.", build, tour};
}

} // namespace samples
