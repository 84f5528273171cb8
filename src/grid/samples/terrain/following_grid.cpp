/*
 * Lets the player roll a ball over a fenced terrain and lay a small grid round wherever it has got
 * to. Each update turns the held keys into a force for the next physics step, handles the single
 * key presses and then moves the camera along with the ball. The three commands all start from the
 * ball's position: one snaps it to a cell, one centres the grid on it and one fades the cells next
 * to it.
 */
#include "grid/samples/grid_samples.h"

#include "engine/input/input.h"
#include "grid/samples/stage/cell_visits.h"
#include "grid/samples/stage/gui_resizer.h"
#include "grid/samples/stage/rigid_body.h"
#include "grid/samples/stage/stage.h"
#include "grid/samples/terrain/landscape.h"

namespace samples {
namespace {

class Demo10b : public GuiComponent {
public:
    void onStart() override {
        mosa = Cellmosaic::instance();
        // The labels below are laid out for a screen of 800 by 500.
        GUIResizer::Init(800, 500);
        character = Object::find("Character")->get<RigidBody>();
    }

    void onUpdate() override {
        constexpr float kPush = 10;
        const auto held = [](Key key) { return input().isHeld(key) ? kPush : 0; };
        // Opposite keys cancel out: W alone pushes with 10 along +z, W and S together with
        // nothing.
        character->addForce({held(Key::D) - held(Key::A), 0, held(Key::W) - held(Key::S)});
        if (input().wasPressed(Key::C)) SnapToCellCenter();
        if (input().wasPressed(Key::G)) RepositionGrid();
        if (input().wasPressed(Key::N)) ShowNeighbours(position());

        const Ref<Object> camera = Camera::main()->object();
        // Comes after the keys, so that a snap moves the camera in the same update, and before
        // `lookAt`, which reads the camera's position.
        camera->setPosition(position() + Vec3{0, 20, -20});
        lookAt(camera, position());
    }

    void onGui(Gui& gui) override {
        GUIResizer::AutoResize(gui);
        gui.label({10, 5, 160, 30}, "Move the ball with WASD and press G to reposition grid around it.",
                  kBlackLeft);
        gui.label({10, 25, 160, 30}, "Press N to show neighbour cells around the character position.",
                  kBlackLeft);
        gui.label({10, 45, 160, 30}, "Press C to snap to center of cell.", kBlackLeft);
        gui.label({10, 65, 160, 30},
                  "Open the Demo10b script to learn how to assign gridCenter property using code.",
                  kBlackLeft);
    }

private:
    Vec3 position() const { return character->object()->position(); }

    // Sets the ball one unit from the cell's centre, against the grid's forward direction. The
    // physics step notices the changed position and carries on from there with the ball's speed
    // unchanged.
    void SnapToCellCenter() {
        character->object()->setPosition(mosa->SnapToCell(position(), true, true) -
                                         mosa->object()->forward());
    }

    void RepositionGrid() { mosa->SetGridCenterWorldPosition(position(), true); }

    /// Off the grid there is no cell, and so there are no neighbours.
    void ShowNeighbours(Vec3 at) {
        for (const Cell* neighbour : mosa->CellGetNeighbours(mosa->CellGetAtPosition(at, true)))
            mosa->CellFadeOut(neighbour, colors::kRed, 2);
    }

    Ref<Cellmosaic> mosa;
    Ref<RigidBody> character;
};

void build() {
    constexpr Vec3 kStart{101, 0, 101};
    // This view lasts until the script's first update, which places the camera by the ball.
    addPerspectiveCamera({}, kStart);
    const Ref<Terrain> terrain = addLandscape({200, 5, 200});
    terrain->object()->add<RigidWorld>()->fenced = true;
    GridSettings settings = boxes(10, 10);
    // A tenth of the terrain's 200 is 20 units, so ten cells to a side are 2 units wide each, a
    // little more than the ball.
    settings.gridScale = {0.1f, 0.1f};
    settings.cellBorderColor = colors::kBlack;
    settings.gridElevation = 0.05f;
    addGridOn(terrain, settings);
    // With a radius of 0.75, a centre 1 above the sampled height leaves 0.25 of air under the
    // ball, which then drops to the ground.
    addSphere("Character", colors::kWhite, kStart + Vec3{0, terrain->sampleHeight(kStart) + 1, 0}, 1.5f)
        ->add<RigidBody>();
    addScript<Demo10b>("Demo10b");
}

void tour(Visitor& visitor) {
    visitor.hold(Key::W);
    visitor.wait(1.5f);
    visitor.hold(Key::W, false);
    // G comes first: the ball may have rolled off the grid, and the other two keys need a cell
    // beneath it.
    for (const Key key : {Key::G, Key::C, Key::N}) visitor.tap(key);
}

} // namespace

Sample followingGridSample() {
    return {"following-grid", "A grid is laid round a rolling ball, wherever on the terrain it has got to.",
            build, tour};
}

} // namespace samples
