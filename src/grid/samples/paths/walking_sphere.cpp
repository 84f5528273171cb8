#include "grid/samples/grid_samples.h"

#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "grid/samples/stage/cell_visits.h"
#include "grid/samples/stage/stage.h"

namespace samples {
namespace {

class Obstacles : public Component {
public:
    void onStart() override {
        constexpr int kCount = 1500;
        mosa = Cellmosaic::instance();
        for (int i = 0; i < kCount; ++i) {
            const int cell = rng().range(0, countOf(mosa->cells));
            mosa->CellToggleRegionSurface(cell, true, {0.2f, 0.2f, 0.2f, 1});
            mosa->CellSetCanCross(cell, false);
        }
    }

private:
    Ref<Cellmosaic> mosa;
};

/// On the sphere.
class SphereController : public Component {
public:
    void onStart() override { mosa = Cellmosaic::instance(); }

    void onUpdate() override {
        blinkNewTerritory();
        if (state == State::Moving)
            walk();
        else if (input().wasReleased(MouseButton::Left))
            setOutFor(mosa->cellHighlightedIndex());
    }

private:
    enum class State { Moving = 1, Waiting = 2 };

    void blinkNewTerritory() {
        const int territory =
            mosa->TerritoryGetIndex(mosa->TerritoryGetAtPosition(object()->position(), true));
        if (std::exchange(lastTerrIndex, territory) != territory)
            mosa->TerritoryBlink(territory, colors::kRed, 0.5f);
    }

    void setOutFor(int target) {
        if (target < 0) return logInfo("No Cell");
        mosa->CellFadeOut(target, colors::kRed, 50);
        float totalCost = 0;
        mosa->FindPath(mosa->CellGetIndex(object()->position(), true), target, moveList, totalCost, 0, 0, -1,
                       CanCrossCheckType::Default, /*ignoreCellCosts=*/false,
                       /*includeInvisibleCells=*/false);
        logInfo("Cell Clicked: {}, Total move cost: {}", target, totalCost);
        mosa->CellFadeOut(moveList, colors::kGreen, 5);
        moveCounter = 0;
        state = State::Moving;
    }

    /// The longer the path, the faster.
    void walk() {
        constexpr float kSpeedPerCell = 5;
        constexpr float kArrived = 0.1f;
        if (moveCounter >= countOf(moveList)) {
            state = State::Waiting;
            return;
        }
        const Vec3 target =
            mosa->CellGetPosition(moveList[moveCounter]) + Vec3{0, object()->localScale().y / 2, 0};
        const float stride = kSpeedPerCell * static_cast<float>(moveList.size()) * deltaTime();
        object()->setPosition(moveTowards(object()->position(), target, stride));
        if (glm::length((target - object()->position()) * Vec3{1, 0, 1}) <= kArrived) ++moveCounter;
    }

    Ref<Cellmosaic> mosa;
    State state = State::Waiting;
    std::vector<int> moveList;
    int moveCounter = 0;
    int lastTerrIndex = 0;
};

void build() {
    addPerspectiveCamera({0, 470, -330}, {0, 0, -45})->farClip = 2000;
    addFloor(withTerritories(boxes(56, 88), 8), {880, 560}, Color::hex(0x8aa39b));
    addScript<Obstacles>("Obstacles");
    addSphere("Sphere", colors::kWhite, {-245, 8, -155}, 16)->add<SphereController>();
}

void tour(Visitor& visitor) {
    visitor.clickAt(onCell(40, 70));
    visitor.wait(1);
}

} // namespace

Sample walkingSphereSample() {
    return {"walking-sphere", "A sphere finds its way between obstacles to the clicked cell.", build, tour};
}

} // namespace samples
