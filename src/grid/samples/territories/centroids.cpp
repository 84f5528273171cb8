/*
 * Marks the centre of each territory with a sphere and hides a territory when it is clicked.
 * Demo13 does all its work in onStart: it connects the click handler and places the spheres once.
 * The handler needs no state of its own, since the grid and the territory index come with the
 * event.
 */
#include "grid/samples/grid_samples.h"

#include "engine/core/log.h"
#include "grid/samples/stage/cell_visits.h"
#include "grid/samples/stage/stage.h"

namespace samples {
namespace {

class Demo13 : public Component {
public:
    void onStart() override {
        mosa = Cellmosaic::instance();
        mosa->OnTerritoryClick.connect(Mosa_OnTerritoryClick);
        for (const auto& territory : mosa->territories) {
            // A territory without cells has no outline to take a centroid from.
            if (territory->isEmpty()) continue;
            // The centroid is a point in the grid's own plane, so it is given a depth of 0 and
            // converted to world space. No reference to the sphere is kept, so hiding a territory
            // leaves its sphere in place.
            addSphere("Centroid", colors::kWhite, mosa->object()->toWorld({territory->GetCentroid(), 0}), 10);
        }
    }

private:
    static void Mosa_OnTerritoryClick(Cellmosaic& grid, int territoryIndex, int /*buttonIndex*/) {
        logInfo("Hiding territory index {}", territoryIndex);
        // The button is ignored, so a click with any of them hides the territory.
        grid.TerritorySetVisible(territoryIndex, false);
    }

    Ref<Cellmosaic> mosa;
};

void build() {
    addFrontCamera(kPaper, 210);
    GridSettings settings = withTerritories(irregularCells(400), 10);
    settings.colorizeTerritories = true;
    settings.territoriesHideNeutralCells = true;
    settings.highlightMode = HIGHLIGHT_MODE::Territories;
    addBoard(settings, kBoard, Color::hex(0xb9bfc4));
    addScript<Demo13>("Demo13");
}

void tour(Visitor& visitor) {
    visitor.clickAt(onGrid({0, 0}));
    visitor.moveTo({});
}

} // namespace

Sample centroidsSample() {
    return {"centroids", "A sphere marks each territory's centroid; a click hides the territory.", build,
            tour};
}

} // namespace samples
