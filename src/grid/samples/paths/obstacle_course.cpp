#include "grid/samples/paths/obstacle_course.h"

#include "engine/core/random.h"
#include "grid/samples/stage/gui_resizer.h"

namespace samples {
namespace {

constexpr int kRockCount = 25;
constexpr int kBlockCount = 25;
constexpr int kBlockSeed = 2;
/// Cells from a block's middle to its edge.
constexpr int kBlockReach = 2;

constexpr int kWallRow = 10;
constexpr int kWallFirstColumn = 20;
constexpr int kWallLastColumn = 29;
constexpr float kWallCost = 10000;
constexpr float kWallWidth = 5;
constexpr float kMarkerSize = 5;

} // namespace

void ObstacleCourse::addStage() {
    addFrontCamera(kNight, 360);
    GridSettings settings = hexagons(32, 84);
    settings.cellBorderColor.a = 0.2f;
    settings.overlayMode = OVERLAY_MODE::Ground;
    addBoard(settings, {1130, 496})->object()->setPosition({0, -16, 0});
}

void ObstacleCourse::onStart() {
    mosa = Cellmosaic::instance();
    GUIResizer::Init(800, 500);
    scatterRocks();
    rng().reseed(kBlockSeed);
    scatterBlocks();
    buildWall();
    mosa->OnCellClick.connect(Ref(this), &ObstacleCourse::onCellClick);
    mosa->OnCellEnter.connect(Ref(this), &ObstacleCourse::ShowLineOfSight);
}

void ObstacleCourse::onGui(Gui& gui) {
    GUIResizer::AutoResize(gui);
    gui.label({10, 10, 160, 30}, isSelectingStart ? "Select the starting cell" : "Select the ending cell",
              kWhiteLeft);
}

Vec2i ObstacleCourse::randomColumnAndRow() const {
    const int row = rng().range(2, mosa->rowCount() - 3);
    return {rng().range(2, mosa->columnCount() - 3), row};
}

void ObstacleCourse::scatterRocks() {
    for (int i = 0; i < kRockCount; ++i) {
        const Vec2i at = randomColumnAndRow();
        const int cell = mosa->CellGetIndex(at.y, at.x);
        mosa->CellSetCanCross(cell, false);
        mosa->CellSetColor(cell, colors::kGrey);
    }
}

void ObstacleCourse::scatterBlocks() {
    for (int i = 0; i < kBlockCount; ++i) {
        const Vec2i middle = randomColumnAndRow();
        for (int row = middle.y - kBlockReach; row <= middle.y + kBlockReach; ++row) {
            for (int column = middle.x - kBlockReach; column <= middle.x + kBlockReach; ++column) {
                const int cell = mosa->CellGetIndex(row, column);
                mosa->CellSetGroup(cell, kBlockGroup);
                mosa->CellToggleRegionSurface(cell, true, colors::kWhite);
            }
        }
    }
}

void ObstacleCourse::buildWall() {
    for (int column = kWallFirstColumn; column <= kWallLastColumn; ++column) {
        const int cell = mosa->CellGetIndex(kWallRow, column);
        if (!mosa->CellGetCanCross(cell)) continue;
        wallUp(cell, CELL_SIDE::Top);
        // Even columns stand higher, so their shoulders touch the next row too.
        if (column % 2 == 0) {
            wallUp(cell, CELL_SIDE::TopLeft);
            wallUp(cell, CELL_SIDE::TopRight);
        }
    }
}

void ObstacleCourse::wallUp(int cellIndex, CELL_SIDE side) {
    mosa->CellSetSideCrossCost(cellIndex, side, kWallCost);
    mosa->CellSetSideBlocksLOS(cellIndex, side, true);
    mosa->DrawLine(cellIndex, side, colors::kBlue, kWallWidth);
}

bool ObstacleCourse::pick(int cellIndex) {
    destroyMarkers();
    if (isSelectingStart) cellStartIndex = cellIndex;
    mosa->CellToggleRegionSurface(cellStartIndex, isSelectingStart, colors::kYellow);
    isSelectingStart = !isSelectingStart;
    return isSelectingStart;
}

void ObstacleCourse::ShowLineOfSight(Cellmosaic& grid, int cellIndex) {
    if (isSelectingStart) return;
    destroyMarkers();
    const bool inSight =
        grid.CellGetLineOfSight(cellStartIndex, cellIndex, cellIndices, worldPositions, kOpenGroups);
    for (const Vec3 position : worldPositions)
        LOSMarkers.push_back(
            addSphere("Marker", inSight ? colors::kGreen : colors::kRed, position, kMarkerSize));
}

void ObstacleCourse::destroyMarkers() {
    for (const Ref<Object> marker : std::exchange(LOSMarkers, {})) marker->destroy();
}

} // namespace samples
