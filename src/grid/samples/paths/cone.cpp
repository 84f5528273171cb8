#include "grid/samples/grid_samples.h"

#include "engine/core/log.h"
#include "grid/samples/paths/obstacle_course.h"
#include "grid/samples/stage/cell_visits.h"
#include "grid/samples/stage/stage.h"

namespace samples {
namespace {

class Demo24 : public ObstacleCourse {
    void onCellClick(Cellmosaic&, int cellIndex, int /*buttonIndex*/) override { GetCellsInCone(cellIndex); }

    void GetCellsInCone(int cellIndex) {
        constexpr float kAngle = 60;
        logInfo("Clicked on cell# {}", cellIndex);
        // One cell clicked twice gives the cone no direction.
        if (!pick(cellIndex) || cellIndex == cellStartIndex) return;

        const Vec2 axis = mosa->cellAt(cellIndex)->center - mosa->cellAt(cellStartIndex)->center;
        std::vector<int> cone;
        mosa->CellGetWithinCone(cellStartIndex, glm::normalize(axis), glm::length(axis), kAngle, cone);
        for (const int cell : cone) {
            if (mosa->CellGetGroup(cell) != kBlockGroup && mosa->CellGetCanCross(cell))
                mosa->CellFadeOut(cell, colors::kMagenta, 2);
        }
    }
};

void build() {
    ObstacleCourse::addStage();
    addScript<Demo24>("Demo24");
}

void tour(Visitor& visitor) {
    visitor.clickAt(onCell(15, 30));
    visitor.clickAt(onCell(17, 58));
    visitor.wait(0.2f);
}

} // namespace

Sample coneSample() {
    return {"cone", "Two clicks span a cone of 60 degrees, whose open cells light up.", build, tour};
}

} // namespace samples
