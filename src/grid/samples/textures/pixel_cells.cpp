/*
 * Makes a texture with one random pixel per cell and stretches it over the grid's bounds as a
 * single picture, so no cell needs a surface of its own.
 */
#include "grid/samples/grid_samples.h"

#include "engine/core/random.h"
#include "grid/samples/stage/pictures.h"
#include "grid/samples/stage/stage.h"

namespace samples {
namespace {

class Demo21 : public Component {
public:
    void onStart() override {
        const Ref<Cellmosaic> grid = Cellmosaic::instance();
        const Vec2i size{grid->columnCount(), grid->rowCount()};
        std::vector<Color> pixels(static_cast<std::size_t>(size.x) * size.y);
        // Red and green share one draw, halved and raised by a half, so 0.2 gives 0.6 in both;
        // blue keeps its default.
        for (Color& pixel : pixels) pixel.r = pixel.g = rng().value() * 0.5f + 0.5f;

        const TexturePtr texture = Texture::fromPixels(size, pixels);
        // Nearest sampling keeps hard edges between the pixels, which blending would smear across
        // cells.
        texture->filter = TextureFilter::Nearest;
        addPicture("Quad", texture, grid->bounds().center(), grid->bounds().size());
    }
};

void build() {
    addFrontCamera(kNight);
    GridSettings settings = boxes(17, 39);
    settings.cellBorderColor = kSlate;
    settings.transparentBackground = true;
    addBoard(settings, kWideBoard);
    addScript<Demo21>("Demo21");
}

} // namespace

Sample pixelCellsSample() {
    return {"pixel-cells",
            "One picture under the grid, with a pixel for each cell, colours them all at once.", build,
            nullptr};
}

} // namespace samples
