/*
 * Sends clicks, drags and selections with a key held to the grid samples and compares log lines,
 * labels and cell colours. Cells are addressed by index through onCell, or by a place on the grid
 * through onGrid. Before shown colours are compared, the pointer is often moved away, since
 * surfaces can show hover effects too.
 */
#include "samples/grid_sample_test.h"

#include "engine/text/text.h"
#include "support/offscreen_window.h"

namespace samples {
namespace {

using PointerSamples = GridSampleTest;

TEST_F(PointerSamples, OnlyTheClickedGridReports) {
    open("several-grids");
    visitor.clickAt(Visitor::onScreen(Object::find("Hexagons")->get<Cellmosaic>()->CellGetPosition(9)));
    EXPECT_EQ(timesLogged("Clicked on Grid Hexagons on cell 9"), 1);
    // The shorter start counts reports from all grids, so a total of 1 excludes the others.
    EXPECT_EQ(timesLogged("Clicked on Grid"), 1);
}

TEST_F(PointerSamples, LeftClicksMergeTheMessagesStartOverAndTheInspectorChangesTheGrid) {
    open("merging");
    const auto liveCells = [&] { return cellsWhere([](const Cell&) { return true; }).size(); };
    visitor.clickAt(onCell(40), MouseButton::Right);
    visitor.step();
    EXPECT_TRUE(visitor.gui().shows("Right clicked on cell #40"));
    for (int click = 0; click < 3; ++click) visitor.clickAt(onCell(40));
    // Each of the three clicks costs the grid one live cell and leaves its slot empty.
    EXPECT_EQ(liveCells(), grid->cells.size() - 3);
    EXPECT_FALSE(visitor.gui().shows("Right clicked"));

    for (const char* control : {"Hexagonal", "Rows", "Colours", "Territories", "Box", "Irregular"}) {
        visitor.click(control);
        visitor.step(2);
        // A place on the grid is used, because cell 40 may lie elsewhere or be gone after the
        // change.
        visitor.clickAt(onGrid({0.1f, 0.1f}));
        EXPECT_LT(liveCells(), grid->cells.size()) << control;
    }
    EXPECT_NE(grid->rowCount(), 8);
}

// Needs real pixels, hence a window of its own in place of the fixture's visitor.
TEST(MergingSample, TheCustomFrontierShowsOverTheOrdinaryOne) {
    Visitor visitor(test::offscreenWindow({.size = {640, 360}}));
    visitor.open("merging");
    const Bitmap picture = static_cast<Window&>(display()).readPixels();
    EXPECT_GT(std::ranges::count(picture.pixels, toRgba8(colors::kYellow)), 15);
}

TEST_F(PointerSamples, ClicksToggleCellsAndADragIsFollowed) {
    open("visibility");
    for (const int cell : {30, 31, 30}) visitor.clickAt(onCell(cell));
    visitor.drag(onCell(50), onCell(55));
    // Cell 30 is toggled twice and ends hidden again; cell 31, toggled once, stays visible.
    EXPECT_EQ(cellsWhere([](const Cell& cell) { return cell.visible(); }), std::vector{31});
    EXPECT_EQ(timesLogged("Drag starts on cell 50"), 1);
    EXPECT_GT(timesLogged("Dragging cell 50 over"), 1);
    EXPECT_EQ(timesLogged("Drags ends on 55"), 1);
}

TEST_F(PointerSamples, ARectangleIsGreenWithShiftAndYellowOnRelease) {
    open("selection");
    visitor.clickAt(onCell(0));
    visitor.hold(Key::LeftShift);
    visitor.moveTo(onGrid({-0.2f, -0.2f}));
    EXPECT_EQ(grid->CellGetColor(0), colors::kRed);
    visitor.press();
    visitor.moveTo(onGrid({0.2f, 0.2f}));
    const std::vector<int> inside = cellsWhere(
        [](const Cell& cell) { return std::abs(cell.center.x) < 0.2f && std::abs(cell.center.y) < 0.2f; });
    const auto colored = [&](Color color) {
        return cellsWhere([&](const Cell& cell) { return grid->CellGetColor(cell.index) == color; });
    };
    EXPECT_EQ(colored(colors::kGreen.withAlpha(0.5f)), inside);
    visitor.press(MouseButton::Left, false);
    visitor.moveTo({});
    EXPECT_EQ(colored(colors::kYellow), inside);
    // Nothing else is painted, so the red of cell 0 has gone as well.
    EXPECT_EQ(paintedCells(), inside);
}

TEST_F(PointerSamples, ADragSwapsColoursUnlessItEndsOffTheGrid) {
    open("dragging");
    const int from = paintedCells().front();
    const int to = cellsWhere([](const Cell& cell) { return shownColor(cell).a == 0; }).back();
    const Color color = grid->CellGetColor(from);
    // Ends off the grid and must leave the colour in place, or the second drag would have nothing
    // to carry.
    visitor.drag(onCell(from), {5, 5});
    EXPECT_EQ(Object::find("Status")->get<Text>()->text, "Dragged out of grid");
    visitor.drag(onCell(from), onCell(to));
    visitor.moveTo({});
    EXPECT_EQ(shownColor(*grid->cellAt(to)), color);
    EXPECT_EQ(shownColor(*grid->cellAt(from)), colors::kClear);
}

} // namespace
} // namespace samples
