/*
 * Checks which textures cells and regions carry after clicks, key presses and waiting. Textures
 * are compared as pointers, so equal means the very same object. CellGetTexture tells what is
 * assigned to a cell, while the material found through findSurface tells what is drawn; the
 * match-three test compares both.
 */
#include "samples/grid_sample_test.h"

namespace samples {
namespace {

using TextureSamples = GridSampleTest;

TEST_F(TextureSamples, ClicksRevealTheCanvasByCellOrByTerritory) {
    open("canvas-cells");
    visitor.tap(Key::A);
    ASSERT_EQ(grid->cells.size(), 4u);
    visitor.clickAt(onCell(2));
    EXPECT_EQ(grid->CellGetTexture(2), grid->canvasTexture);
    EXPECT_EQ(grid->CellGetTexture(1), nullptr);

    open("canvas-territories");
    visitor.clickAt(onCell(100));
    // With territories the texture sits on the region's surface, not on the single cell, so region
    // 0 of the clicked territory is looked up.
    const Region& region = *grid->regionAt({grid->CellGetTerritoryIndex(100), 0});
    visitor.moveTo({});
    EXPECT_EQ(region.findSurface()->renderer->material->mainTexture(), grid->canvasTexture);
    visitor.tap(Key::A);
    EXPECT_EQ(paintedCells(), std::vector{20});
}

TEST_F(TextureSamples, AGridFromTheTemplateTakesEverySetting) {
    open("from-code");
    EXPECT_EQ(grid->cells.size(), 48u * 64);
    EXPECT_EQ(grid->territories.size(), 8u);
    visitor.moveTo(onCell(1000));
    EXPECT_EQ(grid->territoryHighlightedIndex(), grid->CellGetTerritoryIndex(1000));
    visitor.click("Pick cells");
    visitor.clickAt(onCell(5));
    EXPECT_EQ(timesLogged("Clicked on cell #5 with button 0"), 1);
}

TEST_F(TextureSamples, TheRedCellsFollowTheBox) {
    open("cells-under-box");
    const Ref<Object> box = Object::find("Box");
    // Taken before the box moves, to check later that its old cell is cleared.
    const int first = grid->CellGetIndex(box->position(), true);
    EXPECT_TRUE(contains(cellsShowing(colors::kRed), first));
    visitor.hold(Key::W);
    visitor.hold(Key::D);
    visitor.wait(0.7f);
    EXPECT_NEAR(box->position().x, 15, 1);
    EXPECT_NEAR(box->position().z, 15, 1);
    EXPECT_TRUE(contains(cellsShowing(colors::kRed), grid->CellGetIndex(box->position(), true)));
    EXPECT_FALSE(contains(paintedCells(), first));
}

TEST_F(TextureSamples, ThreeOfAKindVanishAndTheFruitAboveFallsButTwoStay) {
    open("match-three");
    // New textures cannot equal any fruit already on the grid, so the only groups they form are
    // those set here.
    const auto apple = std::make_shared<Texture>(Vec2i{1});
    const auto pear = std::make_shared<Texture>(Vec2i{1});
    const auto fruitAt = [&](int row, int column) {
        return grid->CellGetTexture(grid->CellGetIndex(row, column));
    };
    for (const int row : {0, 1, 2}) grid->CellSetTexture(grid->CellGetIndex(row, 0), apple);
    for (const int row : {0, 1}) grid->CellSetTexture(grid->CellGetIndex(row, 5), pear);
    // Kept before the click: once three apples go, this fruit falls from row 3 to row 2 at once
    // and reaches row 0 within the second.
    const TexturePtr above = fruitAt(3, 0);

    visitor.clickAt(onCell(0, 5));
    EXPECT_EQ(fruitAt(0, 5), pear);
    visitor.clickAt(onCell(1, 0));
    EXPECT_EQ(fruitAt(2, 0), above);
    EXPECT_EQ(fruitAt(1, 0), nullptr);
    visitor.moveTo({});
    visitor.wait(1);
    EXPECT_EQ(fruitAt(0, 0), above);
    for (const int row : {0, 1, 2}) {
        const Cell& cell = *grid->cellAt(grid->CellGetIndex(row, 0));
        EXPECT_EQ(shownColor(cell), colors::kWhite) << "the flash has outlasted the fall in row " << row;
        EXPECT_EQ(cell.region.findSurface()->renderer->material->mainTexture(), fruitAt(row, 0));
    }
    // Three slots stay empty, so the vanished apples are not replaced.
    EXPECT_EQ(cellsWhere([&](const Cell& cell) { return !grid->CellGetTexture(cell.index); }).size(), 3u);
}

} // namespace
} // namespace samples
