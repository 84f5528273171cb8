#pragma once

#include "grid/samples/stage/stage.h"

#include <vector>

namespace samples {

/// What `Demo12` and `Demo24` share: a board of grey cells that cannot be crossed, white blocks of a group of
/// their own and a blue wall. Clicks pick a start and an end in turn, and between the two a row of spheres
/// shows whether the hovered cell can be seen from the start.
class ObstacleCourse : public GuiComponent {
public:
    static constexpr int kBlockGroup = 8;
    /// Every group but 2, 4 and 8.
    static constexpr int kOpenGroups = -15;

    /// The camera and the grid.
    static void addStage();

    void onStart() override;
    void onGui(Gui& gui) override;

protected:
    /// For a click on any cell. It answers whether that was the end, and `cellStartIndex` its start.
    bool pick(int cellIndex);
    virtual void onCellClick(Cellmosaic& grid, int cellIndex, int buttonIndex) = 0;
    virtual void ShowLineOfSight(Cellmosaic& grid, int cellIndex);

    Ref<Cellmosaic> mosa;
    int cellStartIndex = -1;

private:
    Vec2i randomColumnAndRow() const;
    void scatterRocks();
    void scatterBlocks();
    void buildWall();
    void wallUp(int cellIndex, CELL_SIDE side);
    void destroyMarkers();

    bool isSelectingStart = true;
    std::vector<int> cellIndices;
    std::vector<Vec3> worldPositions;
    std::vector<Ref<Object>> LOSMarkers;
};

} // namespace samples
