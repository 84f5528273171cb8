/*
 * Moves a box over a floor of cells and paints the cells beneath it red. Each frame Demo25 first
 * moves the box by the keys, then clears the grid, asks it which cells the collider covers and
 * colours those. The box comes from build, which assigns it after adding the script, so onStart
 * must run later to find the collider. Without a collider the component does nothing.
 */
#include "grid/samples/grid_samples.h"

#include "engine/core/game_time.h"
#include "engine/physics/collider.h"
#include "grid/samples/frame/shapes.h"
#include "grid/samples/frame/visitor.h"
#include "grid/samples/stage/stage.h"

namespace samples {
namespace {

class Demo25 : public Component {
public:
    Ref<Object> objectToCheck;
    float speed = 20;
    /// Quarter turns a second.
    float rotationSpeed = 2;
    int resolution = 10;
    float padding = 0.1f;
    float offset = 0;

    void onStart() override {
        mosa = Cellmosaic::instance();
        currentBoxCollider = objectToCheck->get<BoxCollider>();
    }

    void onUpdate() override {
        if (!currentBoxCollider) return;
        MoveRotateObject();
        // Wipes the red of the previous frame; without it the box would leave a trail. The query
        // follows the move, so the colours match where the box is now.
        mosa->ClearAll();
        std::vector<int> covered;
        mosa->CellGetInArea(*currentBoxCollider, covered, resolution, padding, offset);
        mosa->CellSetColor(covered, colors::kRed);
    }

private:
    void MoveRotateObject() {
        const auto held = [this](std::string_view key) { return mosa->input->GetKey(key) ? 1.0f : 0.0f; };
        // Opposite keys cancel out, and y stays 0, so the box keeps its height.
        const Vec3 direction{held("d") - held("a"), 0, held("w") - held("s")};
        objectToCheck->setPosition(objectToCheck->position() + direction * speed * deltaTime());
        if (!mosa->input->GetKey("space")) return;
        // The same angle goes to all three axes. A speed of 2 means 180 degrees a second, or 3
        // degrees on each axis in a frame of a sixtieth of a second.
        const Quat turn = fromEuler(Vec3{rotationSpeed * 90 * deltaTime()});
        // Multiplying on the right turns the box about its own axes, and normalising stops
        // rounding errors from building up.
        objectToCheck->setLocalRotation(glm::normalize(objectToCheck->localRotation() * turn));
    }

    Ref<Cellmosaic> mosa;
    Ref<BoxCollider> currentBoxCollider;
};

void build() {
    addPerspectiveCamera({0, 42, -42}, {0, 0, -6});
    addFloor(boxes(25, 35), {70, 50});
    const Ref<Object> box =
        addSolid(nullptr, "Box", boxMesh(), Color::hex(0xf2c14e), {0, 8, 0}, {12, 3, 7})->object();
    box->setRotation(fromEuler({0, 30, 0}));
    box->add<BoxCollider>();
    addScript<Demo25>("Demo25")->objectToCheck = box;
}

void tour(Visitor& visitor) {
    visitor.hold(Key::D);
    // At 20 units a second the box travels about 8 units, or four cells, as the floor's cells are
    // 2 units wide.
    visitor.wait(0.4f);
}

} // namespace

Sample cellsUnderBoxSample() {
    return {"cells-under-box",
            "W, A, S and D move a box and Space turns it; the cells under its base are red.", build, tour};
}

} // namespace samples
