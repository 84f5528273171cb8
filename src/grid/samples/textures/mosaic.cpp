/*
 * Paints the cells of a hexagon grid when the component starts, each with the one colour that a
 * picture has at the cell's centre.
 */
#include "grid/samples/grid_samples.h"

#include "grid/samples/stage/pictures.h"
#include "grid/samples/stage/stage.h"

namespace samples {
namespace {

class Demo17 : public Component {
public:
    TexturePtr textureForCells;

    void onStart() override {
        mosa = Cellmosaic::instance();
        // Adding a half shifts a centre measured from the middle of the grid to picture
        // coordinates: (0, 0) reads the picture at (0.5, 0.5).
        for (const auto& cell : mosa->cells)
            mosa->CellToggleRegionSurface(cell->index, true,
                                          textureForCells->sampleNearest(cell->center + 0.5f));
    }

private:
    Ref<Cellmosaic> mosa;
};

void build() {
    addFrontCamera(kNight, 230);
    GridSettings settings = hexagons(32, 66);
    settings.cellBorderColor = colors::kBlack.withAlpha(0.3f);
    addBoard(settings, kMapBoard);
    addScript<Demo17>("Demo17")->textureForCells = paintWorldMap();
}

} // namespace

Sample mosaicSample() {
    return {"mosaic", "Every cell takes the colour of a picture at its centre.", build, nullptr};
}

} // namespace samples
