/*
 * Checks the geometry that the grid generates and the moments at which it generates it. The
 * geometric tests build many layouts and compare the grid's answers with slower calculations made
 * here from the cell outlines alone. The others change settings between calls and watch whether
 * cells, tags and random draws are kept or made anew. Many setters only mark work to be done, so a
 * test calls step() or Redraw() before it looks, unless the point is that the setter itself does
 * the work.
 */
#include "engine/core/random.h"
#include "grid/grid_test.h"

#include <set>

namespace Mosa::test {
namespace {

using Generation = GridTest;
using enum CELL_SIDE;

// Counts pairs of points that coincide within 1e-5: two for cells with a common edge, one for
// cells that touch at a corner. This holds for straight outlines only, since a bent edge has
// further points in common.
int sharedCorners(const Cell& a, const Cell& b) {
    int shared = 0;
    for (const Vec2 p : a.region.points) {
        for (const Vec2 q : b.region.points) shared += glm::distance(p, q) < 1e-5f;
    }
    return shared;
}

/// By the angle that the outline turns through as seen from the point.
bool windsAround(const std::vector<Vec2>& ring, Vec2 point) {
    double angle = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const glm::dvec2 a = ring[i] - point, b = ring[(i + 1) % ring.size()] - point;
        angle += std::atan2(a.x * b.y - a.y * b.x, glm::dot(a, b));
    }
    // The angles add up to a full turn, about 6.28 either way, for a point inside and to 0 for one
    // outside. Any limit well between the two absorbs the rounding.
    return std::abs(angle) > 1;
}

std::vector<GridSettings> everyLayout() {
    std::vector<GridSettings> all = everyLattice();
    all.push_back(bare(GRID_TOPOLOGY::Irregular));
    for (GridSettings curved : {boxes(5, 6), hexagons(true)}) {
        curved.gridCurvature = 0.08f;
        all.push_back(curved);
    }
    return all;
}

TEST_F(Generation, CellsCoverTheGridWithoutGapOrOverlap) {
    for (GridSettings settings : everyLayout()) {
        settings.gridScale = {0.5f, 3};
        makeGrid(settings);
        double area = 0;
        Bounds extent;
        for (const auto& cell : grid->cells) {
            area += std::abs(signedArea(cell->region.points));
            for (const Vec2 point : cell->region.points) extent.include({point, 0});
        }
        // A hexagon fills three quarters of its bounds; the grid is 4.75 x 5.5 or 6.5 x 4 of those.
        const double share = !grid->lattice().isHexagonal()
                                 ? 1
                                 : 30 * 0.75 / (settings.pointyTopHexagons ? 6.5 * 4 : 4.75 * 5.5);
        // The scale gives an area of 0.5 x 3 = 1.5. Pointed hexagons fill 22.5 / 26 of that, about
        // 1.298. Curved layouts give the same sum, because a bent inner edge takes from one cell
        // what it gives to the other and the borders stay straight.
        EXPECT_NEAR(area, 1.5 * share, 1e-4);
        EXPECT_THAT(extent.size(), IsNear(Vec3{0.5f, 3, 0}));
    }
}

TEST_F(Generation, ABakeOutlastsTheSeedAndAGridWithoutADiagram) {
    makeGrid(bare(GRID_TOPOLOGY::Irregular)).VoronoiSerializeData();
    const std::vector<Vec2> outline = grid->cells[0]->region.points;
    GridSettings settings = boxes();
    settings.voronoiSerializationData = grid->voronoiSerializationData();
    settings.seed = grid->seed() + 1;

    // Boxes have no diagram to bake, so this call must leave the stored bake as it is. The seed
    // differs as well, so equal outlines after the switch to Irregular can only come from the
    // bake.
    makeGrid(settings).VoronoiSerializeData();
    grid->setGridTopology(GRID_TOPOLOGY::Irregular);
    step();
    EXPECT_EQ(grid->cells[0]->region.points, outline);
}

TEST_F(Generation, SideTableAndNeighboursAgreeWithTheOutlines) {
    // Indexed by the value of CELL_SIDE, so the order must follow that enum.
    constexpr Vec2 kDirections[] = {{-1, 1}, {0, 1}, {1, 1}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {1, 0}};
    for (const GridSettings& settings : everyLattice()) {
        makeGrid(settings);
        for (const auto& cell : grid->cells) {
            std::set<int> touching, bySide;
            for (const auto& other : grid->cells) {
                const int shared = other == cell ? 0 : sharedCorners(*cell, *other);
                if (shared > 0) touching.insert(other->index);
                // Adjacent means a whole edge in common. Boxes that meet diagonally share one
                // corner: they are found through the side table below but are not adjacent.
                EXPECT_EQ(grid->CellIsAdjacentToCell(cell->index, other->index), shared == 2);
            }
            for (int side = 0; side < kCellSideCount; ++side) {
                const int other = grid->CellGetNeighbour(cell->index, static_cast<CELL_SIDE>(side));
                // A side without a neighbour may answer with a negative number or with the cell's
                // own index.
                if (other < 0 || other == cell->index) continue;
                bySide.insert(other);
                const Vec2 step = grid->cellAt(other)->center - cell->center;
                // Rounding to thousandths turns float noise into 0 before the sign is taken; an
                // offset of 0.0001 would otherwise count as a direction.
                EXPECT_EQ(glm::sign(glm::round(step * 1000.0f)), kDirections[side]);
            }
            EXPECT_EQ(bySide, touching);
            const auto borders = std::ranges::count(cell->region.segments, true, &Geom::Segment::border);
            // Each edge is either a border or leads to one neighbour. A box in the corner of the
            // grid has 2 borders and 2 neighbours for its 4 points.
            EXPECT_EQ(borders + cell->neighbours.size(), cell->region.points.size());
        }
    }
}

TEST_F(Generation, EvenLinesAreOffsetUnlessTheLayoutIsEven) {
    for (const bool even : {false, true}) {
        makeGrid(hexagons(true, even));
        // Rows hold six cells, so cells 0 and 6 start the first two rows and their x shows the
        // offset. Flat-topped hexagons shift columns instead, hence cells 0 and 1 and their y
        // below.
        EXPECT_EQ(grid->CellGetPosition(0).x > grid->CellGetPosition(6).x, !even);
        // Pointed hexagons have no top edge, and such a side answers with the cell itself. Cell 8
        // lies in the second row, third column, so the border plays no part.
        EXPECT_EQ(grid->CellGetNeighbour(8, Top), 8);
        makeGrid(hexagons(false, even));
        EXPECT_EQ(grid->CellGetPosition(0).y > grid->CellGetPosition(1).y, !even);
        EXPECT_EQ(grid->CellGetNeighbour(8, Right), 8);
    }
}

TEST_F(Generation, HitTestAgreesWithPointInPolygonUnderAnyTransform) {
    engine::Random random(7);
    const auto draw = [&](float least, float most) {
        return Vec3{random.range(least, most), random.range(least, most), random.range(least, most)};
    };
    for (const GridSettings& settings : everyLayout()) {
        makeGrid(settings);
        grid->setGridScale(draw(0.3f, 2));
        grid->setGridCenter(draw(-1, 1));
        grid->object()->setPosition(draw(-5, 5));
        grid->object()->setRotation(engine::fromEuler(draw(0, 360)));
        grid->object()->setLocalScale(draw(1, 9));
        for (int trial = 0; trial < 200; ++trial) {
            // Reaches to 0.55 of the scale on both sides of the centre, where the grid ends at
            // 0.5. About a sixth of the points thus miss even a full rectangle and must give -1.
            const Vec2 point = Vec2{draw(-0.55f, 0.55f)} * grid->gridScale() + grid->gridCenter();
            int expected = -1;
            for (const auto& cell : grid->cells) {
                if (windsAround(cell->region.points, point)) expected = cell->index;
            }
            EXPECT_EQ(grid->CellGetIndex(grid->object()->toWorld({point, 0}), true), expected);
        }
    }
}

TEST_F(Generation, TheSeedFixesTheCellsAndTheDrawsThatFollow) {
    GridSettings settings = boxes();
    settings.gridCurvature = 0.1f;
    makeGrid(settings);
    // Returns the outline together with the next draw of the shared generator, so both must repeat
    // for a seed. Cell 27 of the 8 x 8 grid lies inside, where all its edges can bend.
    const auto regenerate = [&](int seed) {
        grid->setSeed(seed);
        grid->Redraw();
        return std::pair(grid->cells[27]->region.points, engine::rng().value());
    };
    const auto first = regenerate(5);
    EXPECT_NE(regenerate(6), first);
    EXPECT_EQ(regenerate(5), first);

    grid->SetDimensions(23, 22);
    grid->Redraw();
    // The grid now has 506 cells. Cell 100 is an inner one, so with curving still at work it would
    // have more than four points.
    EXPECT_EQ(grid->CellGetVertexCount(100), 4) << "too many cells to curve";
}

TEST_F(Generation, RegularHexagonsAreRegularOnAStretchedObject) {
    for (const bool pointy : {false, true}) {
        makeGrid(hexagons(pointy)).object()->setLocalScale({10, 4, 1});
        grid->setRegularHexagonsWidth(0.8f);
        grid->setRegularHexagons(true);
        // The width runs from corner to opposite corner in world units, so each corner lies 0.8 /
        // 2 = 0.4 from the centre, although the object is stretched by 10 and 4.
        for (int corner = 0; corner < 6; ++corner)
            EXPECT_NEAR(glm::distance(grid->CellGetVertexPosition(7, corner), grid->CellGetPosition(7)), 0.4f,
                        1e-4f);
    }
}

TEST_F(Generation, MasksFilterCellsAndANewSeedRegeneratesInsideTheSetter) {
    const auto visibleColumns = [&] {
        std::string row;
        for (int column = 0; column < 4; ++column) row += grid->CellIsVisible(4 + column) ? '#' : '.';
        return row;
    };
    makeGrid(boxes(4, 4)).CellSetTag(0, 9);
    grid->setSeed(77);
    // The white texels cover x from 0 to 0.4. The columns have corners at 0, 0.25, 0.5, 0.75 and
    // 1, so column 0 has all four corners inside and column 1 only two. Asking for four below
    // therefore leaves just column 0.
    grid->setGridMask(textureOf({kWhite, kWhite, kClear, kClear, kClear}));
    EXPECT_EQ(grid->CellGetTag(0), 0);
    // The shared generator stands at the start of the series for 77, so the cells were made inside
    // setGridMask() and not put off to the next step.
    EXPECT_EQ(engine::rng().value(), engine::Random(77).value());
    EXPECT_EQ(visibleColumns(), "##..");

    grid->setGridMaskInsideCount(4);
    EXPECT_EQ(visibleColumns(), "#...");
    // The small grid now lies wholly under the clear middle of the mask, until the mask is told to
    // shrink with it.
    grid->setGridScale({0.1f, 0.1f});
    EXPECT_EQ(visibleColumns(), "....");
    grid->setGridMaskUseScale(true);
    EXPECT_EQ(visibleColumns(), "#...");

    grid->CellSetTag(0, 9);
    // A file that cannot be loaded masks nothing. The seed is unchanged this time, so the cells
    // and their tags stay.
    grid->setGridMask(engine::Texture::fromFile("no such file.png"));
    EXPECT_EQ(visibleColumns(), "####");
    EXPECT_EQ(grid->CellGetTag(0), 9);
}

TEST_F(Generation, AnIncrementalRedrawNeverReplacesAFullOne) {
    makeGrid(boxes()).CellSetColor(3, kRed);
    grid->CellSetVisible(3, false);
    grid->CellSetTerritory(4, 2);
    step();
    EXPECT_FALSE(showsSurface(3));

    // Both requests are pending at the same step. The territory change needs only a partial
    // redraw, which must not displace the full one that the topology needs.
    grid->CellSetTerritory(4, 1);
    grid->setGridTopology(GRID_TOPOLOGY::Hexagonal);
    step();
    EXPECT_EQ(grid->CellGetVertexCount(0), 6);
}

TEST_F(Generation, TerritoriesMadeAnewInTheSameNumberAreFoundByThemselves) {
    GridSettings settings = boxes();
    settings.numTerritories = 3;
    makeGrid(settings);
    EXPECT_EQ(grid->TerritoryGetIndex(grid->territories[2].get()), 2);
    // The count stays at 3 while the objects are replaced, so a lookup renewed only when the count
    // changes would still hold the old pointers.
    for (const int seed : {5, 6}) {
        grid->setSeed(seed);
        grid->Redraw();
        ASSERT_EQ(grid->territories.size(), 3u);
        for (int index = 0; index < 3; ++index)
            EXPECT_EQ(grid->TerritoryGetIndex(grid->territories[index].get()), index);
    }
}

TEST_F(Generation, CellsAreBuiltOnlyWhenSomethingNeedsThem) {
    GridSettings settings = boxes();
    settings.highlightMode = HIGHLIGHT_MODE::None;
    EXPECT_THAT(makeGrid(settings).cells, IsEmpty());
    grid->setHighlightMode(HIGHLIGHT_MODE::Cells);
    EXPECT_EQ(grid->cells.size(), 64u);

    grid->object()->setActive(false);
    // A change made while inactive waits for activation: 3 rows of 8 columns make 24 cells.
    grid->setRowCount(3);
    grid->object()->setActive(true);
    step();
    EXPECT_EQ(grid->cells.size(), 24u);
}

TEST_F(Generation, AGridIsFoundUntilItIsDestroyedWithAllItMade) {
    EXPECT_FALSE(Cellmosaic::instance());
    makeGrid(boxes()).CellSetColor(0, kRed);
    const Ref<Object> host = grid->object();
    // Turned to lie flat, the grid is found from a point 30 units above it, since only the
    // position along its plane counts. With a half width of 0.5, x = 0.4 hits and 0.6 misses.
    host->setRotation(engine::fromEuler({90, 0, 0}));
    EXPECT_EQ(Cellmosaic::instance(), grid);
    EXPECT_EQ(Cellmosaic::GetGridAt({0.4f, 30, -0.4f}), grid);
    EXPECT_FALSE(Cellmosaic::GetGridAt({0.6f, 0, 0}));

    grid->destroy();
    step();
    EXPECT_EQ(host->childCount(), 0);
    EXPECT_THAT(Cellmosaic::grids(), IsEmpty());
    EXPECT_FALSE(Cellmosaic::instance());

    camera->object()->destroyNow();
    EXPECT_EQ(makeGrid(boxes()).cells.size(), 64u);
    step();
    EXPECT_THAT(errors.take(), ElementsAre("No cameras found in scene!"));
}

} // namespace
} // namespace Mosa::test
