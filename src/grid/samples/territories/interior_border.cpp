/*
 * Draws an animated border inside the territory under the pointer and removes it when the pointer
 * leaves. Demo27 only connects the grid's enter and exit events; both handlers are static and work
 * on the grid they are given. The border itself is kept by the grid, so hiding it needs no record
 * here of which territory had one.
 */
#include "grid/samples/grid_samples.h"

#include "grid/samples/stage/cell_visits.h"
#include "grid/samples/stage/stage.h"

namespace samples {
namespace {

class Demo27 : public Component {
public:
    void onStart() override {
        mosa = Cellmosaic::instance();
        mosa->TerritoryHideInteriorBorders();
        mosa->OnTerritoryEnter.connect(Mosa_OnTerritoryEnter);
        mosa->OnTerritoryExit.connect(Mosa_OnTerritoryExit);
    }

private:
    static void Mosa_OnTerritoryEnter(Cellmosaic& grid, int territoryIndex) {
        constexpr float kPadding = -0.7f;
        constexpr float kThickness = 3;
        constexpr float kAnimationSpeed = 2;
        constexpr Color kShade{0.37f, 0.85f, 0.35f, 1};
        // Clears the border of the previous territory first, so that no more than one shows even
        // if no exit event came in between.
        grid.TerritoryHideInteriorBorders();
        const Color fill = grid.territoryAt(territoryIndex)->fillColor;
        // The border runs between a shaded fill colour and the fill itself. The shade keeps 37% of
        // the red, 85% of the green and 35% of the blue, so a white fill gives a darker green, and
        // the alpha is unchanged.
        grid.TerritoryDrawInteriorBorder(territoryIndex, kPadding, kThickness, fill * kShade, fill, 0,
                                         kAnimationSpeed);
    }

    static void Mosa_OnTerritoryExit(Cellmosaic& grid, int /*territoryIndex*/) {
        grid.TerritoryHideInteriorBorders();
    }

    Ref<Cellmosaic> mosa;
};

void build() {
    addFrontCamera(kNight, 210);
    GridSettings settings = withTerritories(hexagons(16, 27), 6);
    settings.cellBorderColor = colors::kBlack.withAlpha(0.15f);
    // Frontiers between territories get the same colour as the others, so all outlines look alike
    // beside the animated one.
    settings.territoryFrontiersColor = settings.territoryDisputedFrontierColor = kSlate;
    settings.highlightMode = HIGHLIGHT_MODE::Territories;
    settings.territoryHighlightColor = colors::kWhite.withAlpha(0.6f);
    addBoard(settings, kBoard, kPaper);
    addScript<Demo27>("Demo27");
}

void tour(Visitor& visitor) {
    // Visits two distant places in turn, so that the border has to move.
    visitor.moveTo(onGrid({-0.4f, 0.4f}));
    visitor.moveTo(onGrid({0, 0}));
    visitor.wait(0.3f);
}

} // namespace

Sample interiorBorderSample() {
    return {"interior-border", "An animated border runs inside the territory under the pointer.", build,
            tour};
}

} // namespace samples
