/*
 * Checks how territories are grown, read from a colour map, edited and drawn. Most tests lay out
 * cells with a small map of letters, change ownership or visibility, and then compare the owner of
 * each cell, the area of each region or the vertices in the layers. Cells count from the bottom
 * left, and so do territories made from a map, so the last row of the map decides who comes first.
 * Edits reach the outlines and surfaces with the next step or redraw, which is why many tests call
 * one before they look.
 */
#include "engine/core/random.h"
#include "grid/territory_test.h"

#include <set>

namespace Mosa::test {
namespace {

using Territories = TerritoryTest;

// Counts the cells that can be reached from the territory's first one without leaving it; the
// territory is connected if that equals its number of cells. It needs at least one cell.
int reachableCells(const Territory& territory) {
    std::vector<Cell*> reached{territory.cells.front()};
    // The list grows during the loop and may move in memory, so it is walked by index instead of
    // by iterator.
    for (std::size_t i = 0; i < reached.size(); ++i) {
        for (Cell* next : reached[i]->neighbours) {
            if (next->territoryIndex == reached[0]->territoryIndex && !engine::contains(reached, next))
                reached.push_back(next);
        }
    }
    return countOf(reached);
}

TEST_F(Territories, GrownOnesAreConnectedOutlinedRepeatableAndCoverTheGrid) {
    std::vector<GridSettings> layouts = everyLattice();
    layouts.push_back(bare(GRID_TOPOLOGY::Irregular));
    // The irregular layout is there twice, once with straight edges and once curved.
    layouts.push_back(layouts.back());
    layouts.back().gridCurvature = 0.03f;
    for (GridSettings settings : layouts) {
        settings.numTerritories = 5;
        makeGrid(settings);
        ASSERT_EQ(countOf(grid->territories), 5);
        double unclaimed = 0;
        // Cell areas are added without their sign but territory areas are subtracted with it. The
        // sum returns to zero only if the outlines cover the grid exactly and run the right way
        // round; a reversed one would add its area.
        for (const auto& cell : grid->cells) unclaimed += std::abs(signedArea(cell->region.points));
        for (const auto& territory : grid->territories) {
            EXPECT_EQ(reachableCells(*territory), countOf(territory->cells));
            ASSERT_EQ(countOf(territory->regions), 1);
            unclaimed -= signedArea(territory->regions[0]->points);
        }
        EXPECT_NEAR(unclaimed, 0, 1e-4);

        // Equal settings must lead to equal owners, so a grid that is built anew looks the same.
        const std::vector<int> first = owners();
        EXPECT_FALSE(engine::contains(first, -1));
        makeGrid(settings);
        EXPECT_EQ(owners(), first);
    }
}

TEST_F(Territories, NeedVisibleCellsToGrowFrom) {
    GridSettings settings = boxes(2, 4);
    settings.numTerritories = 50;
    settings.gridMask = textureOf({kWhite, kClear, kClear, kClear, kClear, kClear, kClear, kClear});
    // The 50 asked for are cut down to the 8 cells there are, but only as many territories arise
    // as find a visible cell to start from.
    EXPECT_EQ(countOf(makeGrid(settings).territories), 2);
    EXPECT_EQ(grid->numTerritories(), 8);

    settings.highlightMode = HIGHLIGHT_MODE::None;
    EXPECT_THAT(makeGrid(settings).territories, IsEmpty());
}

TEST_F(Territories, AColourMapMakesOneForEachColour) {
    makeMap({"aaaa", "a.ba", "aaaa"});
    grid->Redraw();
    // The dot comes second from the bottom left and so is territory 1, pushing b to 2. Being of
    // the neutral colour, it has no fill and is hidden, but it still counts.
    EXPECT_THAT(owners(), ElementsAre(0, 0, 0, 0, 0, 1, 2, 0, 0, 0, 0, 0));
    EXPECT_EQ(grid->numTerritories(), 3);
    EXPECT_EQ(grid->territories[0]->fillColor, kBlue);
    EXPECT_EQ(grid->territories[1]->fillColor, kClear);
    EXPECT_FALSE(grid->TerritoryIsVisible(1));
    // The ring's mean lies in another territory.
    EXPECT_THAT(grid->TerritoryGetPosition(0), IsNear(grid->CellGetPosition(0)));
    // The outline of the ring has no hole: its own 10 cells and the 2 that it encloses make 12.
    EXPECT_THAT(regionAreas(0), ElementsAre(12));
    EXPECT_EQ(grid->regionAt({0, 0})->sortIndex, 2);

    // An image that cannot be read must leave the present territories as they are.
    grid->CreateTerritories(engine::Texture::fromFile("no such map.png"), kClear);
    EXPECT_EQ(countOf(grid->territories), 3);
}

TEST_F(Territories, CellsBeyondTheLastColourHaveNone) {
    GridSettings settings = boxes(2, 260);
    settings.numTerritories = 2;
    std::vector<Color> colors;
    // All 520 cells differ in colour, so the 8 that end up without a territory are those past a
    // limit of 512.
    for (unsigned i = 0; i < 520; ++i) colors.push_back(Color::hex(i + 1));
    makeGrid(settings).CreateTerritories(engine::Texture::fromPixels({260, 2}, colors), kClear);
    EXPECT_EQ(countOf(grid->territories), MAX_TERRITORIES);
    EXPECT_EQ(std::ranges::count(owners(), -1), 8);
}

TEST_F(Territories, WhoDrawsAFrontierAndWhoAreNeighbours) {
    struct Case {
        bool visible[2], neutral[2];
        int owner;
    };
    // A negative owner means that neither side alone draws the border: -1 between two visible
    // territories, -9 between two hidden ones. Otherwise a visible one draws it in place of a
    // hidden one, and a neutral one leaves it to the other, even if that other is hidden, as in
    // the last case. Between two neutral ones it falls to territory 1.
    const Case cases[] = {{{1, 1}, {0, 0}, -1}, {{0, 0}, {0, 1}, -9}, {{1, 0}, {0, 0}, 0},
                          {{0, 1}, {0, 0}, 1},  {{1, 1}, {1, 0}, 1},  {{1, 1}, {0, 1}, 0},
                          {{1, 1}, {1, 1}, 1},  {{0, 1}, {0, 1}, 0}};
    makeMap({"ab", "ab"});
    const auto& edges = grid->cells[0]->region.segments;
    // Neighbouring cells list the very same segment, so the first entry found in both lists is the
    // border between a and b.
    const auto between = *std::ranges::find_first_of(edges, grid->cells[1]->region.segments);
    for (const Case& c : cases) {
        for (const int index : {0, 1}) {
            grid->TerritorySetVisible(index, c.visible[index]);
            grid->TerritorySetNeutral(index, c.neutral[index]);
        }
        step();
        EXPECT_EQ(between->territoryIndex, c.owner) << &c - cases;
        // The two count as neighbours only while neither of them owns the border alone.
        EXPECT_EQ(countOf(grid->TerritoryGetNeighbours(0)), c.owner < 0 ? 1 : 0) << &c - cases;
    }
}

TEST_F(Territories, EachPartIsARegionEvenIfTheyTouchAtACorner) {
    // The bottom row starts with b, so b is territory 0 and a is 1. The a cells 4, 5, 8 and 9 form
    // a block, while 2, 7 and 15 stand alone: 2 touches both 5 and 7, but only at corners.
    makeMap({"bbba", "aabb", "aaba", "bbab"});
    EXPECT_THAT(regionAreas(1), ElementsAre(1, 1, 1, 4));
    const int region = grid->CellGetTerritoryRegionIndex(4);
    EXPECT_EQ(countOf(grid->TerritoryGetCells(1, region)), 4);

    std::vector<int> cells;
    // Every cell of the block has a b beside it, so all four are on the frontier. A territory has
    // no frontier with itself.
    grid->TerritoryGetFrontierCells(1, 0, cells, region);
    EXPECT_THAT(cells, UnorderedElementsAre(4, 5, 8, 9));
    EXPECT_EQ(grid->TerritoryGetFrontierCells(1, 1, cells), 0);
}

TEST_F(Territories, HiddenAndRemovedCellsLeaveTheOutlineClosed) {
    makeMap({"aaab", "aaab", "aaab"});
    const int wholeFrontier = piecesIn("Territories");
    const auto hide = [this](int cell) {
        grid->CellSetVisible(cell, false);
        // Hiding alone does not look for frontiers again.
        grid->TerritorySetNeutral(0, false);
        step();
    };
    // Cell 5 is surrounded by its own territory, so hiding it opens no hole: the area stays 9 and
    // no line is added.
    hide(5);
    EXPECT_THAT(regionAreas(0), ElementsAre(9));
    EXPECT_EQ(piecesIn("Territories"), wholeFrontier);

    // Cell 6 lies next to b. With it gone, the gap reaches the edge of a, and both hidden cells
    // drop out of the area: 9 - 2 = 7.
    hide(6);
    EXPECT_THAT(regionAreas(0), ElementsAre(7));
    EXPECT_THAT(regionAreas(1), ElementsAre(3));

    // Without cell 0, cells 1 and 2 meet cell 4 only at a corner, so the rest falls into parts of
    // 2 and 4.
    grid->CellRemove(0);
    grid->Redraw();
    EXPECT_THAT(regionAreas(0), ElementsAre(2, 4));
}

TEST_F(Territories, IncrementalAndFullRedrawsAgree) {
    // Collects the x and y of each mesh as a list of numbers. The multiset ignores the order in
    // which the meshes hang under their layer but keeps duplicates; within a mesh, order and
    // values must match exactly.
    const auto picture = [this] {
        std::multiset<std::vector<float>> meshes;
        for (const char* name : {"Territories", "Surfaces"}) {
            for (const auto renderer : renderersOf(layer(name))) {
                std::vector<float> numbers;
                for (const Vec3 vertex : renderer->mesh->vertices())
                    numbers.insert(numbers.end(), {vertex.x, vertex.y});
                meshes.insert(numbers);
            }
        }
        return meshes;
    };
    for (GridSettings settings : {boxes(5, 5), hexagons(true)}) {
        settings.numTerritories = 4;
        settings.showTerritories = settings.colorizeTerritories = true;
        settings.showTerritoriesOuterBorders = false;
        makeGrid(settings);
        // A fixed seed makes a failure repeatable, and the number of the move is printed with it.
        // An owner of -1 releases the cell.
        engine::Random random(3);
        for (int move = 0; move < 25; ++move) {
            const int cell = random.range(0, grid->cellCount());
            grid->CellSetTerritory(cell, random.range(-1, 4));
            step();
            const auto incremental = picture();
            // Neutrality does not change here, but setting it has the frontiers looked for again,
            // so the second picture comes from a full redraw.
            grid->TerritorySetNeutral(0, false);
            step();
            ASSERT_EQ(picture(), incremental) << move;
        }
    }
}

TEST_F(Territories, TheHoleForAnEnclosedOneComesAndGoesWithIt) {
    makeMap({"aaa", "aba", "aaa"}).setAllowTerritoriesInsideTerritories(true);
    grid->setColorizeTerritories(true);
    // The outline of nine boxes has 12 points. While cell 4 belongs to nobody the surface covers
    // it; once b has it back, the hole adds its 4 corners.
    for (const auto& [owner, corners] : {std::pair{-1, 12}, {1, 16}}) {
        grid->CellSetTerritory(4, owner);
        step();
        EXPECT_EQ(countOf(verticesOf(grid->TerritoryGetSceneObject(0, 0))), corners);
    }
}

TEST_F(Territories, CreatingAndDestroyingKeepsEveryCellWithItsOwner) {
    makeMap({"abc", "abc"}).setColorizeTerritories(true);
    // A list with no real cell and an index outside the grid both give null and must add nothing.
    EXPECT_EQ(grid->TerritoryCreate(std::vector<Cell*>{nullptr}), nullptr);
    EXPECT_EQ(grid->TerritoryCreate(99), nullptr);
    // The new territory takes cell 5 away from c. The pointer is kept because it has to stay valid
    // when another territory is destroyed and the indices move.
    const Territory* added = grid->TerritoryCreate(5);
    EXPECT_EQ(grid->TerritoryGetIndex(added), 3);
    grid->CellSetVisible(4, false);
    step();

    EXPECT_TRUE(grid->TerritoryDestroy(1));
    EXPECT_THAT(grid->TerritoryGetNeighbours(0), IsEmpty());
    step();
    // The cells of territory 1 become free, including the hidden cell 4, and the territories after
    // it move down by one: c from 2 to 1, the added one from 3 to 2. Index 3 therefore no longer
    // exists below.
    EXPECT_THAT(owners(), ElementsAre(0, -1, 1, 0, -1, 2));
    EXPECT_EQ(grid->TerritoryGetAtPosition(Vec2{0.4f, 0.4f}), added);
    EXPECT_EQ(layer("Surfaces")->childCount(), 3);
    EXPECT_FALSE(grid->TerritoryDestroy(3));
}

TEST_F(Territories, AreMeasuredAndScaledInGridLocalSpace) {
    makeMap({"ab", "ab"}).setGridScale({0.5f, 0.5f});
    grid->object()->setLocalScale(8);
    // Territory 1 is the right half, with its middle at 0.25. The grid scale halves that to 0.125
    // and the object's scale of 8 makes it 1; in the same way its corner at 0.5 ends up at 2.
    EXPECT_THAT(grid->TerritoryGetPosition(1), IsNear(Vec3{1, 0, 0}));
    EXPECT_THAT(grid->TerritoryGetCentroid(1), IsNear(Vec3{1, 0, 0}));
    EXPECT_THAT(grid->TerritoryGetRectWorldSpace(1).max, IsNear(Vec3{2, 2, 0}));
    // Two stacked boxes share an edge, but its end points stay in the outline, hence 6 points.
    // Index 6 is one past the last and gives zero.
    EXPECT_EQ(grid->TerritoryGetVertexCount(1), 6);
    EXPECT_EQ(grid->TerritoryGetVertexPosition(1, 6), Vec3{});

    const auto surface = grid->TerritoryToggleRegionSurface(1, true, kRed)->get<engine::MeshRenderer>();
    const auto exported = grid->ExportTerritoryMesh(1)->get<engine::MeshRenderer>();
    EXPECT_THAT(exported->bounds().max, IsNear(surface->bounds().max));
    // The export has a mesh of its own, so later changes to one leave the other alone.
    EXPECT_NE(exported->mesh, surface->mesh);
    // The surface shrinks about its own middle, which therefore stays where it was.
    grid->TerritoryScaleSurface(1, 0.5f);
    EXPECT_NEAR(surface->bounds().center().x, 1, 1e-3);
}

TEST_F(Territories, EachRegionHasItsOwnSurface) {
    makeMap({"aba", "aba"});
    // Asking for the object of a region that has not been shown yet creates it hidden.
    const Ref<Object> second = grid->TerritoryGetSceneObject(0, 1);
    EXPECT_FALSE(second->activeSelf());
    const Ref<Object> first = grid->TerritoryToggleRegionSurface(grid->territoryAt(0), true, kClear);
    const MaterialPtr material = engine::Material::create("unlit");
    EXPECT_EQ(grid->TerritorySetMaterial(0, material, 1), second);
    EXPECT_EQ(second->get<engine::MeshRenderer>()->material, material);

    // Hiding returns null and affects only the region named. Territory 0 has regions 0 and 1, the
    // two outer columns, so region 2 below is refused.
    EXPECT_EQ(grid->TerritoryToggleRegionSurface(0, false, kRed, false, 1), nullptr);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());
    EXPECT_EQ(grid->TerritoryToggleRegionSurface(0, true, kRed, false, 2), nullptr);
}

TEST_F(Territories, TheHighlightedRegionStaysShownUntilThePointerLeaves) {
    makeMap({"ab", "ab"}).setColorizeTerritories(true);
    grid->setHighlightMode(HIGHLIGHT_MODE::Territories);
    grid->CheckRay({{0.25f, 0, -1}});
    ASSERT_EQ(grid->territoryHighlightedIndex(), 1);
    // The surface under the pointer is spared for now and goes when the pointer moves on to the
    // other territory.
    grid->TerritoryHideRegionSurfaces();
    EXPECT_FALSE(grid->TerritoryGetSceneObject(0, 0)->activeSelf());
    EXPECT_TRUE(grid->TerritoryGetSceneObject(1, 0)->activeSelf());
    grid->CheckRay({{-0.25f, 0, -1}});
    EXPECT_FALSE(grid->TerritoryGetSceneObject(1, 0)->activeSelf());
}

} // namespace
} // namespace Mosa::test
