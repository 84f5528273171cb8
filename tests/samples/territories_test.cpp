/*
 * Checks what clicks and hovering do to territories: ownership, colour, visibility, founding and
 * borders. Ownership comes from the grid's own answers, colours from the shown surfaces. Modifier
 * keys stay held until released, so the order of steps within a test matters.
 */
#include "samples/grid_sample_test.h"

namespace samples {
namespace {

using TerritorySamples = GridSampleTest;

TEST_F(TerritorySamples, TheButtonChoosesTheOwnerUnlessAKeyAsksForColours) {
    open("ownership");
    constexpr int kCell = 200;
    visitor.clickAt(onCell(kCell), MouseButton::Right);
    EXPECT_EQ(grid->CellGetTerritoryIndex(kCell), 2);
    visitor.clickAt(onCell(kCell));
    EXPECT_EQ(grid->CellGetTerritoryIndex(kCell), 1);

    visitor.hold(Key::LeftControl);
    visitor.clickAt(onCell(kCell), MouseButton::Right);
    visitor.moveTo({});
    EXPECT_EQ(grid->CellGetTerritoryIndex(kCell), 1);
    // Only the region that holds the cell is coloured, so its size is compared, not that of the
    // whole territory.
    EXPECT_EQ(paintedCells().size(),
              grid->TerritoryGetCells(1, grid->CellGetTerritoryRegionIndex(kCell)).size());
    visitor.tap(Key::X);
    EXPECT_TRUE(paintedCells().empty());

    // Control is still down, so the frontier has to win over the region when both keys are held.
    visitor.hold(Key::LeftShift);
    visitor.clickAt(onCell(kCell), MouseButton::Right);
    visitor.moveTo({});
    std::vector<int> frontier;
    grid->TerritoryGetFrontierCells(1, frontier);
    // paintedCells follows the order of the grid's cells, so the frontier is sorted to match.
    std::ranges::sort(frontier);
    EXPECT_EQ(paintedCells(), frontier);
}

TEST_F(TerritorySamples, EachTerritoryHasAMarkerAndAClickHidesIt) {
    open("centroids");
    EXPECT_EQ(objectsNamed("Centroid").size(), grid->territories.size());
    const int territory = grid->CellGetTerritoryIndex(50);
    visitor.clickAt(onCell(50));
    EXPECT_FALSE(grid->TerritoryIsVisible(territory));
}

TEST_F(TerritorySamples, ATerritoryGrowsOnlyByNeighboursAndANewOneFollowsItsEnd) {
    open("founding");
    // The count before founding is also the index that the new territory gets.
    const int founded = countOf(grid->territories);
    const auto members = [&] {
        return cellsWhere([&](const Cell& cell) { return cell.territoryIndex == founded; });
    };
    for (const int cell : {100, 101, 105}) visitor.clickAt(onCell(cell));
    // 105 does not touch 100 or 101 and is refused.
    EXPECT_EQ(members(), (std::vector{100, 101}));

    visitor.clickAt(onCell(101), MouseButton::Right);
    // The right click takes the new territory away again, so the next one gets the same index.
    EXPECT_EQ(countOf(grid->territories), founded);
    visitor.clickAt(onCell(105));
    EXPECT_EQ(members(), std::vector{105});
}

TEST_F(TerritorySamples, OnlyTheHoveredTerritoryHasAnInteriorBorder) {
    open("interior-border");
    const auto hasBorder = [&](int territory) {
        return bool(grid->territoryAt(territory)->customFrontiersSceneObject);
    };
    for (const int territory : {0, 1})
        visitor.moveTo(onCell(grid->territoryAt(territory)->cells.front()->index));
    visitor.step();
    EXPECT_FALSE(hasBorder(0));
    EXPECT_TRUE(hasBorder(1));
    visitor.moveTo({});
    visitor.step();
    EXPECT_FALSE(hasBorder(1));
}

} // namespace
} // namespace samples
