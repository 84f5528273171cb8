/*
 * Checks effects that change with time or clicks: fades, markers, a stepping sphere and a sweep.
 * Colours are read from the surfaces as they are at that moment. A test therefore advances the
 * visitor first and reads afterwards.
 */
#include "samples/grid_sample_test.h"

namespace samples {
namespace {

using FadingSamples = GridSampleTest;

TEST_F(FadingSamples, AClickFadesUpToThreeCellsForThreeSecondsAtMost) {
    open("random-fades");
    visitor.clickAt({5, 5});
    EXPECT_GE(paintedCells().size(), 1u);
    EXPECT_LE(paintedCells().size(), 3u);
    visitor.wait(3.1f);
    EXPECT_TRUE(paintedCells().empty());
}

TEST_F(FadingSamples, CentresAndCornersAreMarkedAndATowerStandsOnTheClickedCell) {
    open("positions");
    EXPECT_EQ(objectsNamed("YellowSphere").size(), grid->cells.size());
    // Corners shared by neighbours are not merged: six spheres stand for each cell.
    EXPECT_EQ(objectsNamed("RedSphere").size(), 6 * grid->cells.size());
    visitor.clickAt(onCell(23));
    EXPECT_EQ(Object::find("Tower")->position(), grid->CellGetPosition(23));
}

TEST_F(FadingSamples, TheSphereStepsOnFromTheMiddleAndAClickLightsItsSurroundings) {
    open("stepping-sphere");
    visitor.wait(0.3f);
    visitor.clickAt(Visitor::onScreen(Object::find("Sphere")->position()));
    visitor.moveTo({});
    EXPECT_EQ(timesLogged("Sphere Cell Row = 6, Col = 9"), 1);
    EXPECT_EQ(paintedCells().size(), 49u);
}

TEST_F(FadingSamples, TheSweepTakesOneCellAFrameAndStartsOver) {
    open("sweep");
    const std::vector<int> first = paintedCells();
    EXPECT_EQ(first.front(), 1);
    visitor.step();
    EXPECT_EQ(paintedCells().size(), first.size() + 1);
    // One step per cell carries the sweep past the end to cell 0, which was still unpainted at the
    // start.
    visitor.step(countOf(grid->cells));
    EXPECT_TRUE(contains(paintedCells(), 0));
}

TEST_F(FadingSamples, HoveringFadesInPlaceOfTheHighlightAndAClickMerges) {
    open("own-highlight");
    visitor.moveTo(onCell(60));
    visitor.wait(1);
    EXPECT_FALSE(grid->highlightedObj());
    EXPECT_TRUE(contains(cellsShowing(colors::kYellow), 60));
    // cellsShowing ignores alpha, so the progress of the fade needs its own check.
    EXPECT_LT(shownColor(*grid->cellAt(60)).a, 0.9f);
    visitor.clickAt(onCell(60));
    // Merging leaves an empty slot in cells, so one null means one merge.
    EXPECT_EQ(std::ranges::count(grid->cells, nullptr, &std::unique_ptr<Cell>::get), 1);
}

} // namespace
} // namespace samples
