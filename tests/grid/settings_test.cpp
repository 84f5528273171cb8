/*
 * Checks how the grid's settings are limited, announced and applied. The fixture's listener notes
 * the number of cells at each change event, so one list tells both how many events came and
 * whether the cells had been rebuilt by then. Counts rebuild at once, dimensions wait for the end
 * of the frame, and placement moves the existing cells. The last test gives extreme counts at
 * creation instead of through setters.
 */
#include "grid/grid_test.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace Mosa::test {
namespace {

class Settings : public GridTest {
protected:
    Settings() {
        // Listening starts once the grid is made, so building it adds no events.
        makeGrid(boxes()).OnGridSettingsChanged.connect(
            [this](Cellmosaic& changed) { cellsAtEvents.push_back(countOf(changed.cells)); });
    }

    std::vector<int> cellsAtEvents;
};

TEST_F(Settings, OnlyAChangeIsAnnouncedAndItIsComparedBeforeClamping) {
    struct Case {
        const char* name;
        std::function<void()> set;
        std::size_t events;
    };
    // The cases run in order on one grid and add up, and the checks after the loop read what they
    // leave behind. The entries with 0 either end in no change or change a silent setting. The
    // thickness of 0.5 counts as a change because it is compared as given, although the limit
    // brings it back to the stored value.
    const Case cases[] = {
        {"same seed", [&] { grid->setSeed(1); }, 0},
        {"nearly the same colour", [&] { grid->setCellBorderColor({1e-7f, 1, 0, 1}); }, 0},
        {"not dirty", [&] { grid->setIsDirty(false); }, 0},
        {"adjusted before comparing", [&] { grid->setGridMaskInsideCount(-3); }, 0},
        {"same power of two", [&] { grid->setHeightmapSize(1000); }, 0},
        {"no height map", [&] { grid->setHeightmapSize(0); }, 0},
        {"negative multiplier", [&] { grid->setGridMinElevationMultiplier(-1); }, 0},
        {"alpha is 1 already", [&] { grid->setCellBorderAlpha(1.5f); }, 0},
        {"silent setting", [&] { grid->setCellsFlat(true); }, 0},
        {"clamps to the stored value", [&] { grid->setTerritoryFrontiersThickness(0.5f); }, 1},
        {"also turns custom thickness on", [&] { grid->setCellBorderThickness(0); }, 1},
        {"height map", [&] { grid->setHeightmapSize(1030); }, 1},
    };
    for (const Case& each : cases) {
        cellsAtEvents.clear();
        each.set();
        EXPECT_EQ(cellsAtEvents.size(), each.events) << each.name;
    }
    EXPECT_TRUE(grid->isDirty());
    EXPECT_TRUE(grid->cellCustomBorderThickness());
    // A thickness of 0 is raised to this minimum.
    EXPECT_EQ(grid->cellBorderThickness(), 0.0001f);
    // 1030 goes down to 1024, the power of two below it, and one is added.
    EXPECT_EQ(grid->heightmapSize(), 1025);

    grid->SetNumTerritories(900, false);
    EXPECT_EQ(grid->numTerritories(), MAX_TERRITORIES);
}

TEST_F(Settings, CountsRegenerateAtOnceAndDimensionsAtTheEndOfTheFrame) {
    grid->setRowCount(1);
    // A single row is raised to 2, which gives 2 x 8 cells.
    EXPECT_EQ(grid->cells.size(), 16u);
    // The event comes before the rebuild, so the listener still sees 64 cells.
    EXPECT_THAT(cellsAtEvents, ElementsAre(64));

    // Read before the new dimensions are set, as the passed `true` has to keep this size.
    const Vec2 cellSize = grid->cellSize();
    grid->SetDimensions(4, 5000, true);
    EXPECT_EQ(grid->cells.size(), 16u);
    step();
    // 5000 columns are cut to 1000, times 4 rows.
    EXPECT_EQ(grid->cells.size(), 4000u);
    EXPECT_THAT(grid->CellGetRect(0).size(), IsNear(cellSize));
}

TEST_F(Settings, PlacementMovesTheCellsThatExist) {
    // The tag finds the cell again below, which works only if the cells were moved and not built
    // anew.
    grid->CellSetTag(63, 4);
    grid->setGridScale({2, 0});
    grid->setGridCenter({1, 1});
    EXPECT_EQ(grid->gridScale(), (Vec2{2, 0.0001f}));
    // Column 7 has its centre at 0.4375 of the width; times 2, plus the grid's centre at 1, that
    // is 1.875. The height is almost nothing, so y stays at 1.
    EXPECT_THAT(grid->CellGetPosition(grid->CellGetWithTag(4)), IsNear(Vec3{1.875f, 1, 0}));
    EXPECT_THAT(grid->GetRect().min(), IsNear(Vec2{0, 1}));

    grid->SetGridCenterWorldPosition({3, 0, 0});
    EXPECT_EQ(grid->object()->position(), (Vec3{3, 0, 0}));
}

TEST_F(Settings, SnappingFindsCentresOrCorners) {
    // Columns are 0.125 wide, so 0.1 lies in the cell from 0 to 0.125 with its centre at 0.0625.
    // The z of 2 is kept. Snapping to corners picks 0.125, which is nearer than 0.
    EXPECT_THAT(grid->SnapToCell({0.1f, 0.1f, 2}, false, true), IsNear(Vec3{0.0625f, 0.0625f, 2}));
    EXPECT_THAT(grid->SnapToCell({0.1f, 0.1f, 0}, false, false), IsNear(Vec3{0.125f, 0.125f, 0}));
    grid->setColumnCount(7);
    // Cells are now one unit wide and high. Seven columns have centres at whole numbers and eight
    // rows at halves, so 1.3 goes to 1 and -0.1 to -0.5.
    grid->object()->setLocalScale({7, 8, 1});
    EXPECT_THAT(grid->SnapToCell({1.3f, -0.1f, 0}), IsNear(Vec3{1, -0.5f, 0}));

    makeGrid(hexagons(false));
    EXPECT_THAT(grid->SnapToCell(grid->CellGetPosition(8) + 0.01f), IsNear(grid->CellGetPosition(8)));
    // A point off the grid comes back unchanged.
    EXPECT_THAT(grid->SnapToCell({3, 3, 0}), IsNear(Vec3{3, 3, 0}));
    EXPECT_THAT(grid->SnapToCell({-0.1f, 0.3f, 0}, false, false),
                IsNear(Vec3{-0.75f / 4.75f, 0.5f / 5.5f, 0}));
}

TEST_F(Settings, FrontierAlphaWaitsForTheNextEnabling) {
    grid->setTerritoryFrontiersAlpha(0.2f);
    EXPECT_EQ(grid->territoryFrontiersColor().a, 1);
    // The new alpha reaches both frontier colours only when the grid is switched off and on again.
    grid->setEnabled(false);
    grid->setEnabled(true);
    EXPECT_EQ(grid->territoryFrontiersColor().a, 0.2f);
    EXPECT_EQ(grid->territoryDisputedFrontierColor().a, 0.2f);
}

TEST_F(Settings, CountsGivenAtCreationBuildWithinTheSettersRanges) {
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    struct Counts {
        int rows, columns, cells, territories;
    };
    // Zero, negative and extreme counts. Limits must apply before rows and columns are multiplied,
    // since the largest int times 3 would overflow.
    const Counts table[] = {
        {0, 8, 0, 3},
        {-3, 8, -3, 3},
        {8, kLeast, kLeast, kLeast},
        {kMost, 3, kMost, kMost},
        {100'000, 100'000, 100'000, 900},
    };
    for (const GRID_TOPOLOGY topology :
         {GRID_TOPOLOGY::Box, GRID_TOPOLOGY::Hexagonal, GRID_TOPOLOGY::Irregular}) {
        for (const Counts& counts : table) {
            GridSettings settings;
            settings.gridTopology = topology;
            settings.rowCount = counts.rows;
            settings.columnCount = counts.columns;
            settings.numCells = counts.cells;
            settings.numTerritories = counts.territories;
            settings.showCells = false;
            makeGrid(settings);
            step();
            // The lower limit is 0 here, although the row setter does not go below 2.
            const auto within = [](int count, int most) { return std::clamp(count, 0, most); };
            const std::string name =
                fmt::format("topology {}, {} x {}, {} cells, {} territories", static_cast<int>(topology),
                            counts.rows, counts.columns, counts.cells, counts.territories);
            EXPECT_EQ(grid->rowCount(), within(counts.rows, MAX_ROWS_OR_COLUMNS)) << name;
            EXPECT_EQ(grid->columnCount(), within(counts.columns, MAX_ROWS_OR_COLUMNS)) << name;
            // An irregular grid needs a cell for each territory and at least two: with 0 cells and
            // 3 territories it gets 3. The other topologies get rows times columns, which may be
            // 0.
            const int expectedCells =
                topology == GRID_TOPOLOGY::Irregular
                    ? std::max({within(counts.cells, 20'000), within(counts.territories, MAX_TERRITORIES), 2})
                    : grid->rowCount() * grid->columnCount();
            EXPECT_EQ(countOf(grid->cells), expectedCells) << name;
            // With no cells there can be no territories: 0 x 8 boxes asked for 3 end up with none.
            EXPECT_EQ(grid->numTerritories(),
                      std::min(within(counts.territories, MAX_TERRITORIES), expectedCells))
                << name;
            EXPECT_EQ(countOf(grid->territories), grid->numTerritories()) << name;
        }
    }
}

} // namespace
} // namespace Mosa::test
