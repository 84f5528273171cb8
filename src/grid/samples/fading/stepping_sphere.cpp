/*
 * Moves a sphere along the cells, one step every two seconds, and lights up its surroundings when
 * it is clicked. The script sits on the sphere itself, so it moves its own object and receives its
 * pointer events. A countdown paces the steps, and the label shows it along with the column and
 * row.
 */
#include "grid/samples/grid_samples.h"

#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/physics/mesh_collider.h"
#include "grid/samples/frame/shapes.h"
#include "grid/samples/frame/visitor.h"
#include "grid/samples/stage/stage.h"

#include <fmt/core.h>

namespace samples {
namespace {

/// On the sphere.
class Demo6b : public GuiComponent {
public:
    void onStart() override {
        mosa = Cellmosaic::instance();
        logInfo("Select the sphere in the hierarchy and watch script values.");
        logInfo("Click the sphere to print them to the console.");
        // With 16 columns and 12 rows this is (8, 6), so the first step goes to column 9.
        location = {mosa->columnCount() / 2, mosa->rowCount() / 2};
    }

    void onUpdate() override {
        timer -= deltaTime();
        if (timer > 0) return;
        // Set afresh, not added to, so the time by which a frame overshoots is dropped.
        timer = 2;
        // After column 15 comes column 0 of the next row, and after the last row the first.
        location.x = (location.x + 1) % mosa->columnCount();
        if (location.x == 0) location.y = (location.y + 1) % mosa->rowCount();
        // This lookup takes the column first, while CellGetIndex below takes the row first. Where
        // there is no cell, the sphere stays put but the location still moves on.
        if (const Cell* cell = mosa->CellGetAtPosition(location.x, location.y))
            object()->setPosition(mosa->CellGetPosition(cell));
    }

    void onPointerDown(const PointerEvent&) override {
        constexpr int kReach = 3;
        const Cell* cell = mosa->CellGetAtPosition(object()->position(), true);
        if (!cell) return;
        logInfo("Sphere Cell Row = {}, Col = {}", cell->row, cell->column);
        // Seven rows by seven columns: from row 6, column 9 these are rows 3 to 9 and columns 6 to
        // 12. The subtraction is done in int, so near the border it goes below zero and does not
        // wrap.
        for (int row = cell->row - kReach; row <= cell->row + kReach; ++row) {
            for (int column = cell->column - kReach; column <= cell->column + kReach; ++column)
                mosa->CellFadeOut(mosa->CellGetIndex(row, column), colors::kBlue, 1);
        }
        // Comes after the blue block, which also covers these cells, so that red is the later
        // fade.
        for (const Cell* neighbour : mosa->CellGetNeighbours(cell))
            mosa->CellFadeOut(neighbour, colors::kRed, 2);
    }

    void onGui(Gui& gui) override {
        banner(gui, 5,
               fmt::format("Column {}, row {}; next step in {:.1f} s", location.x, location.y, timer));
    }

private:
    Ref<Cellmosaic> mosa;
    /// Column and row.
    Vec2i location{};
    float timer = 0.2f;
};

void build() {
    addPerspectiveCamera({0, 11, -9}, {0, 0, -1});
    addFloor(hexagons(12, 16), {14, 12});
    const Ref<Object> sphere = addSphere("Sphere", colors::kWhite, {}, 0.8f);
    // The pointer needs a collider to hit, or onPointerDown is not called.
    sphere->add<MeshCollider>(sphereMesh());
    sphere->add<Demo6b>();
}

void tour(Visitor& visitor) {
    // Lets the first step at 0.2 s pass; the next is 2 s away, so the sphere stands still for the
    // click.
    visitor.wait(0.3f);
    visitor.clickAt(Visitor::onScreen(Object::find("Sphere")->position()));
    visitor.wait(0.1f);
}

} // namespace

Sample steppingSphereSample() {
    return {"stepping-sphere", "A sphere steps from cell to cell; click it to light up its surroundings.",
            build, tour};
}

} // namespace samples
