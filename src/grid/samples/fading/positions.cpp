/*
 * Marks the centre and corners of the cells with spheres and puts a tower where the user clicks.
 * The build step defines the prefabs and hands them to the script, which places the spheres once
 * at its start and a tower at each click. The prefabs therefore have to be set before the script
 * starts.
 */
#include "grid/samples/grid_samples.h"

#include "engine/scene/prefab.h"
#include "engine/storage/resources.h"
#include "grid/samples/frame/shapes.h"
#include "grid/samples/stage/cell_visits.h"
#include "grid/samples/stage/gui_resizer.h"
#include "grid/samples/stage/stage.h"

namespace samples {
namespace {

class Demo6 : public GuiComponent {
public:
    // Not owned, and used without a null check.
    const Prefab* tower = nullptr;
    const Prefab* yellowSphere = nullptr;
    const Prefab* redSphere = nullptr;

    void onStart() override {
        constexpr Vec3 kLift{0, 0.1f, 0};
        mosa = Cellmosaic::instance();
        GUIResizer::Init(800, 500);
        for (int cell = 0; cell < countOf(mosa->cells); ++cell) {
            yellowSphere->instantiateAt(mosa->CellGetPosition(cell) + kLift);
            // Goes by cell, so a corner where three hexagons meet gets a sphere from each of them.
            for (int vertex = 0; vertex < mosa->CellGetVertexCount(cell); ++vertex)
                redSphere->instantiateAt(mosa->CellGetVertexPosition(cell, vertex) + kLift);
        }
        mosa->OnCellClick.connect(Ref(this), &Demo6::placeTower);
    }

    void onGui(Gui& gui) override {
        GUIResizer::AutoResize(gui);
        gui.label({10, 10, 160, 30}, "Click any cell for a tower.", kBlackCentred);
    }

private:
    void placeTower(Cellmosaic& grid, int cellIndex, int /*buttonIndex*/) {
        tower->instantiateAt(grid.CellGetPosition(cellIndex));
    }

    Ref<Cellmosaic> mosa;
};

const Prefab* spherePrefab(const std::string& name, Color color, float diameter) {
    // Captured by value, because the recipe runs when a sphere is made, after this function has
    // returned.
    return resources().definePrefab(name, [=](Ref<Object> sphere) {
        addSolid(sphere, "Sphere", sphereMesh(), color, {}, Vec3{diameter});
    });
}

void buildTower(Ref<Object> tower) {
    // Each part is placed by its middle: the shaft reaches from 0 to 1.2 and the top from 1.175 to
    // 1.425, so they overlap slightly and leave no gap.
    addSolid(tower, "Shaft", boxMesh(), kPaper, {0, 0.6f, 0}, {0.5f, 1.2f, 0.5f});
    addSolid(tower, "Top", boxMesh(), kPaper, {0, 1.3f, 0}, {0.7f, 0.25f, 0.7f});
}

void build() {
    addPerspectiveCamera({0, 7.5f, -8}, {0, 0, -1});
    addFloor(hexagons(6, 10), {12, 10});
    // The script is added first and its prefabs are filled in below, before its start reads them.
    const Ref<Demo6> demo = addScript<Demo6>("Demo6");
    demo->tower = resources().definePrefab("Tower", buildTower);
    demo->yellowSphere = spherePrefab("YellowSphere", colors::kYellow, 0.3f);
    demo->redSphere = spherePrefab("RedSphere", colors::kRed, 0.18f);
}

void tour(Visitor& visitor) {
    // Cells are numbered along the rows, ten to a row, so 13 is row 1, column 3.
    for (const int cell : {13, 36, 42}) visitor.clickAt(onCell(cell));
}

} // namespace

Sample positionsSample() {
    return {"positions", "Spheres mark the centre and the corners of every cell; a click places a tower.",
            build, tour};
}

} // namespace samples
