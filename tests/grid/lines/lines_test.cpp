/*
 * Checks the lines a grid draws: cell borders, frontiers between territories, and the custom lines
 * of single territories. Most tests count pieces or vertices on maps small enough to work out by
 * hand, with a step or a redraw where a change has to reach the meshes first. The last test reads
 * pixels instead, on a flat grid and on a terrain.
 */
#include "engine/render/screen_test.h"
#include "grid/look/shader_params.h"
#include "grid/territory_test.h"

#include <numbers>

namespace Mosa::test {
namespace {

using Lines = TerritoryTest;
using engine::test::looksLike;

TEST_F(Lines, CellBordersDrawEachEdgeOnceAsALineOrAQuad) {
    // Four boxes have 16 sides, of which 4 are shared pairs, so drawing each edge once gives 12
    // pieces.
    makeGrid(boxes(2, 2)).setShowCells(true);
    EXPECT_EQ(piecesIn("Cells"), 12);
    EXPECT_FLOAT_EQ(layer("Cells")->localPosition().z, -0.001f);

    grid->setUseGeometryShaders(false);
    grid->setCellBorderThickness(3);
    const engine::Mesh& quads = *renderersOf(layer("Cells")).at(0)->mesh;
    // Without geometry shaders each of the 12 edges becomes a quad of 4 vertices and 6 indices.
    EXPECT_EQ(quads.vertexCount(), 48);
    EXPECT_EQ(countOf(quads.indices()), 72);

    grid->setCellCustomBorderThickness(false);
    // Cells 2 and 3 remain, with 4 + 4 sides and one in common, so 7. Their edges towards cells 0
    // and 1 stay, because one visible owner is enough.
    grid->CellSetBorderVisible(0, false);
    grid->CellSetVisible(1, false);
    step();
    EXPECT_EQ(piecesIn("Cells"), 7);
}

TEST_F(Lines, ChunksHoldWholePiecesAndLoseNone) {
    // Two points make one line. 65,504 points still fit one chunk and one more line opens a
    // second. No points at all still give one child.
    for (const auto& [points, chunks] : {std::pair{0, 1}, {65'504, 1}, {65'506, 2}}) {
        const Ref<Object> parent = Object::create("Lines");
        drawLines(parent, LinePoints(points, Vec3{}), kPlainLines, nullptr, 0);
        EXPECT_EQ(parent->childCount(), chunks);
        EXPECT_EQ(countOf(verticesOf(parent)), points);
    }
}

TEST_F(Lines, FrontiersFollowTheirOwnersSettings) {
    // Each letter is a territory one column wide and two rows high. The 3 x 2 boxes have 17 edges,
    // and the 3 that lie inside a territory are no frontier, which leaves 14.
    makeMap({"abc", "abc"});
    EXPECT_EQ(piecesIn("Territories"), 14);
    grid->TerritorySetFrontierColor(0, kRed);
    EXPECT_EQ(renderersOf(layer("Territories")).front()->material->color(), kRed);
    EXPECT_EQ(renderersOf(layer("Territories")).back()->material->color(), kGreen);

    // Territory 0 loses its 4 outer edges but keeps the 2 it shares with its neighbour, so 10
    // remain. Without outer borders only the two shared frontiers are left, 2 edges each.
    grid->TerritorySetBorderVisible(0, false);
    grid->Redraw();
    EXPECT_EQ(piecesIn("Territories"), 10);
    grid->setShowTerritoriesOuterBorders(false);
    step();
    EXPECT_EQ(piecesIn("Territories"), 4);
}

TEST_F(Lines, ATerritoryHasOneCustomLineAtATime) {
    makeMap({"abc", "abc"});
    // Territories 0 and 2 do not touch, so there is no line between them. The whole frontier of
    // territory 1 has 6 edges, or 12 points; its part towards territory 2 has 2 edges at x = 1/6,
    // a third of the grid's width from the next frontier.
    EXPECT_EQ(grid->TerritoryDrawFrontier(0, 2), nullptr);
    EXPECT_EQ(countOf(verticesOf(grid->TerritoryDrawFrontier(1))), 12);
    const Ref<Object> shared = grid->TerritoryDrawFrontier(1, 2, nullptr, kRed);
    ASSERT_EQ(countOf(verticesOf(shared)), 4);
    for (const Vec3 vertex : verticesOf(shared)) EXPECT_NEAR(vertex.x, 1.0f / 6, 1e-5);
    EXPECT_EQ(renderersOf(shared)[0]->material->color(), kRed);
    // The colour passed in applies to this one line; the setting shared by all frontiers stays
    // green.
    EXPECT_EQ(grid->territoryFrontiersColor(), kGreen);

    grid->territories[1]->fillColor = kCyan;
    const Ref<Object> band = grid->TerritoryDrawInteriorBorder(1);
    // Drawing the band destroyed the earlier custom line of the same territory, so the reference
    // to it is now empty.
    EXPECT_FALSE(shared);
    EXPECT_EQ(renderersOf(band).at(0)->material->getColor(ShaderParams::TerritorySecondColor),
              (Color{0, 0.5f, 0.5f}));
    for (const Vec3 vertex : verticesOf(band)) EXPECT_LT(std::abs(vertex.x), 1.0f / 6 - 0.004f);
    EXPECT_EQ(grid->TerritoryDrawInteriorBorder(1, 0, 3, kClear, kClear, 1), nullptr);
    grid->TerritoryHideInteriorBorders();
    EXPECT_FALSE(band);
}

TEST_F(Lines, AnInteriorBorderOfSeveralChunksIsOneRing) {
    // At 4 vertices a quad this makes 65,600, just over what one chunk holds, so the ring must
    // continue across a seam.
    constexpr int kCorners = 16'400;
    makeMap({"aa", "aa"}).setGridScale({4, 4});
    const auto corner = [](int i) {
        // The modulo makes the last corner exactly equal to the first, so the ring closes without
        // a rounding gap.
        const double angle = 2 * std::numbers::pi * (i % kCorners) / kCorners;
        return Geom::Point{std::cos(angle), std::sin(angle)} / 2;
    };
    Geom::SegmentList& outline = grid->regionAt({0, 0})->segments;
    outline.clear();
    for (int i = 0; i < kCorners; ++i) outline.push_back(Geom::makeSegment(corner(i), corner(i + 1)));

    const Ref<Object> border = grid->TerritoryDrawInteriorBorder(0, 0);
    EXPECT_EQ(border->childCount(), 2);
    const std::vector<Vec3> quads = verticesOf(border);
    ASSERT_EQ(countOf(quads), 4 * kCorners);
    // The last vertex of each quad must equal the first of the next bit for bit, at the seam
    // between chunks and from the last quad back to the first.
    for (int piece = 0; piece < kCorners; ++piece)
        ASSERT_EQ(quads[4 * piece + 3], quads[4 * ((piece + 1) % kCorners)]) << piece;
}

TEST_F(Lines, SwitchedOnTheyAreThoseOfThePresentTerritories) {
    makeMap({"abc", "abc"}).TerritoryDrawFrontier(0);
    grid->setShowTerritoriesInteriorBorders(true);
    // One child per territory: the line drawn for territory 0 beforehand has been replaced, not
    // added to.
    EXPECT_EQ(layer("Custom Territory Frontier")->childCount(), 3);

    // The first pass removes the territories while their lines are off, the second switches the
    // lines on again. Nothing of the removed ones may come back.
    for (const bool shown : {false, true}) {
        grid->setShowTerritories(shown);
        grid->setShowTerritoriesInteriorBorders(shown);
        grid->setNumTerritories(0);
        step();
    }
    EXPECT_EQ(piecesIn("Territories"), 0);
    EXPECT_EQ(piecesIn("Custom Territory Frontier"), 0);
}

using DrawnLines = engine::test::ScreenTest;

TEST_F(DrawnLines, ShowOverTheFillFlatAndOnATerrain) {
    const Ref<engine::Camera> camera = addCamera();
    GridSettings settings = boxes(2, 4);
    settings.showCells = settings.cellCustomBorderThickness = settings.colorizeTerritories = true;
    settings.cellBorderThickness = 40;
    settings.cellBorderColor = kWhite;
    settings.colorizedTerritoriesAlpha = 1;
    settings.territoryFrontiersThickness = 5;
    settings.territoryDisputedFrontierColor = kRed;
    settings.gridElevation = 0.1f;
    const Ref<Cellmosaic> grid = Cellmosaic::create(settings);
    grid->object()->setLocalScale({8, 8, 1});
    grid->CreateTerritories(colorMap({"ab"}), kBlack);

    const auto expectPicture = [&] {
        for (const bool geometryStage : {true, false}) {
            // Both ways of drawing must give the same picture. A cell is 2 units or 144 pixels
            // wide, so x = -286, -142 and 2 each lie two pixels right of a column line: the outer
            // frontier, a cell border and the disputed frontier.
            grid->setUseGeometryShaders(geometryStage);
            EXPECT_TRUE(looksLike(colorAt(-70, 100), kBlue));
            EXPECT_TRUE(looksLike(colorAt(-142, 100), kWhite));
            EXPECT_TRUE(looksLike(colorAt(2, 100), kRed));
            EXPECT_TRUE(looksLike(colorAt(-286, 100), kGreen));
        }
    };
    expectPicture();

    grid->setTerrainObject(makeTerrain({8, 2, 8}, [](Vec2 at) { return at.y; })->object());
    // Looks straight down on the middle of the terrain, so the same pixels are expected although
    // the ground now slopes.
    camera->object()->setPosition({4, 10, 4});
    camera->object()->setRotation(engine::fromEuler({90, 0, 0}));
    expectPicture();
}

} // namespace
} // namespace Mosa::test
