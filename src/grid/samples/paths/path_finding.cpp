#include "grid/samples/grid_samples.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "grid/samples/paths/obstacle_course.h"
#include "grid/samples/stage/cell_visits.h"
#include "grid/samples/stage/stage.h"

namespace samples {
namespace {

class Demo12 : public ObstacleCourse {
public:
    void onUpdate() override {
        if (input().wasPressed(Key::R)) showRange(false);
        if (input().wasPressed(Key::L)) showRange(true);
        if (input().wasPressed(Key::A)) automate = !automate;
        if (!automate) return;
        const int from = rng().range(0, mosa->numCells() - 1);
        showPath(from, rng().range(0, mosa->numCells() - 1), kOpenGroups);
    }

    void onGui(Gui& gui) override {
        ObstacleCourse::onGui(gui);
        gui.label({10, 30, 160, 30}, automate ? "Press A again to stop" : "Or press A to automate",
                  kWhiteLeft);
        if (automate) return;
        gui.label({10, 50, 160, 30}, "Press R for range (6) sample", kWhiteLeft);
        gui.label({10, 70, 160, 30}, "Press L for range with line of sight", kWhiteLeft);
    }

private:
    void onCellClick(Cellmosaic&, int cellIndex, int /*buttonIndex*/) override { BuildPath(cellIndex); }

    void ShowLineOfSight(Cellmosaic& grid, int cellIndex) override {
        if (!automate) ObstacleCourse::ShowLineOfSight(grid, cellIndex);
    }

    void BuildPath(int cellIndex) {
        constexpr int kPlainGroup = 1;
        logInfo("Clicked on cell# {} (row={}, col={})", cellIndex, mosa->CellGetRow(cellIndex),
                mosa->CellGetColumn(cellIndex));
        if (pick(cellIndex)) showPath(cellStartIndex, cellIndex, kPlainGroup);
    }

    void showPath(int from, int to, int cellGroupMask) {
        mosa->CellFadeOut(mosa->FindPath(from, to, 0, 0, cellGroupMask), colors::kGreen, 1);
    }

    void showRange(bool onlyInSight) {
        constexpr int kSteps = 6;
        const int origin = mosa->cellHighlightedIndex();
        std::vector<int> targets = mosa->CellGetNeighbours(origin, kSteps, kOpenGroups);
        if (onlyInSight) mosa->CellTestLineOfSight(origin, targets, kOpenGroups);
        mosa->CellFlash(targets, colors::kYellow, 1);
    }

    bool automate = false;
};

void build() {
    ObstacleCourse::addStage();
    addScript<Demo12>("Demo12");
}

void tour(Visitor& visitor) {
    visitor.clickAt(onCell(8, 24));
    visitor.tap(Key::L);
    visitor.clickAt(onCell(24, 70));
    visitor.clickAt(onCell(0, 50));
    visitor.moveTo(onCell(10, 70));
}

} // namespace

Sample pathFindingSample() {
    return {"path-finding", "Paths, ranges and lines of sight between rocks, blocks and a wall.", build,
            tour};
}

} // namespace samples
