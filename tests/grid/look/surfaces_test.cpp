/*
 * Builds cell surfaces on small grids and checks their triangles, texture coordinates, materials
 * and visibility, and how these come through clearing, redrawing and failure. Changing a cell's
 * visibility asks for a redraw that runs in a later `step`, so several tests turn on what is
 * painted, hidden or built between the request and that step. The last two work on `GridMaterials`
 * directly, without a grid.
 */
#include "engine/render/sprite_renderer.h"
#include "grid/geometry/segment.h"
#include "grid/grid_test.h"
#include "grid/look/shader_params.h"

namespace Mosa::test {
namespace {

using Surfaces = GridTest;

/// Counts clockwise triangles, the ones that face the viewer, as positive.
double frontArea(const engine::Mesh& mesh) {
    double area = 0;
    for (std::size_t i = 0; i < mesh.indices().size(); i += 3) {
        const auto corner = [&](int k) { return mesh.vertices().at(mesh.indices()[i + k]); };
        const double triangle = -signedArea(std::array{corner(0), corner(1), corner(2)});
        // Each triangle is tested by itself, since in the sum a flipped one could be made up for
        // by an overlap. The small margin lets slivers round to just below zero.
        EXPECT_GT(triangle, -1e-6);
        area += triangle;
    }
    return area;
}

TEST_F(Surfaces, TrianglesFaceTheViewerAndFillTheOutline) {
    for (GridSettings settings :
         {boxes(5, 6), hexagons(false), hexagons(true), bare(GRID_TOPOLOGY::Irregular)}) {
        for (const float curvature : {0.0f, 0.08f}) {
            settings.gridCurvature = curvature;
            settings.gridScale = {2, 3};
            // Merging gives an outline that is neither a plain box nor a hexagon, and the unequal
            // scale would show up an area worked out in the wrong space.
            makeGrid(settings).CellMerge(14, grid->cellAt(14)->neighbours.front());
            grid->WarmCells();
            for (const auto& cell : grid->cells) {
                if (!cell) continue;
                // `std::abs` drops the direction in which the outline runs, so only its size is
                // compared.
                EXPECT_NEAR(frontArea(*surfaceOf(cell->index)->mesh),
                            std::abs(signedArea(cell->region.points)), 1e-4);
            }
        }
    }
}

TEST_F(Surfaces, ABuildThatFailsLeavesNoObjectAndIsLogged) {
    makeGrid(boxes(4, 4)).CellSetColor(5, kRed);
    // The triangulation throws on a corner that is not a number.
    Geom::Point& corner = grid->cellAt(5)->region.segments.front()->start;
    // Keeps the good corner, so that the same call can be tried again below and show that a
    // failure does not stick to the cell.
    const Geom::Point sound = std::exchange(corner, {std::nan(""), corner.y});
    EXPECT_FALSE(grid->CellToggleRegionSurface(5, true, kRed, true));
    EXPECT_FALSE(surfaceOf(5));
    EXPECT_THAT(errors.take(), ElementsAre(::testing::HasSubstr("could not be built")));

    corner = sound;
    EXPECT_TRUE(grid->CellToggleRegionSurface(5, true, kRed, true));
    EXPECT_TRUE(showsSurface(5));
}

TEST_F(Surfaces, TextureCoordinatesFollowTheMapping) {
    const TexturePtr texture = textureOf({kRed});
    const auto uvOfTopRight = [&](const TextureMapping& mapping) {
        grid->CellToggleRegionSurface(3, true, kWhite, false, texture, mapping);
        const engine::Mesh& mesh = *surfaceOf(3)->mesh;
        // The vertex with the greatest x + y is the top right corner of a box, wherever the mesh
        // puts it in its list.
        const auto corner = std::ranges::max_element(mesh.vertices(), {}, [](Vec3 v) { return v.x + v.y; });
        return mesh.uvs().at(corner - mesh.vertices().begin());
    };
    makeGrid(boxes(2, 2));
    EXPECT_THAT(uvOfTopRight({}), IsNear(Vec2{1, 1}));
    // In local space the turn is about the middle of the cell: (1, 1) is (0.5, 0.5) from it, which
    // turns to (-0.5, 0.5) and gives (0, 1). Without it the turn is about the origin, and (1, 1)
    // goes to (-1, 1).
    EXPECT_THAT(uvOfTopRight({.rotation = 90, .rotateInLocalSpace = true}), IsNear(Vec2{0, 1}));
    EXPECT_THAT(uvOfTopRight({.rotation = 90}), IsNear(Vec2{-1, 1}));
    // The offset is taken off, 1 - 0.25 = 0.75, and the scale divides the distance from the
    // middle, 0.5 + 0.5 / 0.5 = 1.5.
    EXPECT_THAT(uvOfTopRight({.scale = {1, 0.5f}, .offset = {0.25f, 0}, .rotateInLocalSpace = true}),
                IsNear(Vec2{0.75f, 1.5f}));
    grid->Redraw();
    EXPECT_THAT(surfaceOf(3)->mesh->uvs(), ::testing::Contains(IsNear(Vec2{0.75f, 1.5f})));

    grid->canvasTexture = texture;
    uvOfTopRight({});
    // A canvas texture spans the whole grid, so cell 3, the top right quarter, begins at (0.5,
    // 0.5). Mapped to the cell alone, its corners would have only 0 and 1.
    EXPECT_THAT(surfaceOf(3)->mesh->uvs(), ::testing::Contains(IsNear(Vec2{0.5f, 0.5f})));
}

TEST_F(Surfaces, ALookIsKeptThroughClearingAndRedrawing) {
    makeGrid(boxes()).CellSetColor(std::vector{1, 2}, kRed);
    const Ref<engine::MeshRenderer> first = surfaceOf(1);
    EXPECT_EQ(first->material, surfaceOf(2)->material);

    grid->CellClear(1);
    EXPECT_FALSE(showsSurface(1));
    grid->CellSetColor(1, kRed);
    // Clearing hides the surface and keeps its renderer, which the next painting takes up again.
    EXPECT_EQ(surfaceOf(1), first);
    EXPECT_EQ(grid->CellGetColor(1), kRed);

    grid->textures[3] = textureOf({kBlue});
    grid->CellToggleRegionSurface(2, true, kRed, false, 3);
    grid->Redraw();
    EXPECT_TRUE(showsSurface(1) && showsSurface(2));
    EXPECT_EQ(grid->CellGetTextureIndex(2), 3);
    EXPECT_EQ(grid->CellGetTexture(1), nullptr);

    // A colour with no alpha hides the surface. Asking for the object of cell 5, never painted,
    // yields one that is inactive.
    grid->CellSetColor(1, kRed.withAlpha(0));
    EXPECT_FALSE(showsSurface(1) || grid->CellGetSceneObject(5)->activeSelf());
    grid->ClearAll();
    step();
    EXPECT_FALSE(showsSurface(2));
    EXPECT_EQ(grid->CellGetColor(2), kClear);
}

TEST_F(Surfaces, PaintingBetweenVisibilityChangesCostsOneRedraw) {
    makeGrid(boxes()).CellSetColor(0, kRed);
    const Ref<engine::MeshRenderer> before = surfaceOf(0);
    for (const int index : {1, 2}) {
        grid->CellSetVisible(index, false);
        grid->CellSetColor(index, kBlue);
    }
    // The reference goes empty once a redraw destroys the old surface, so this proves that none
    // has run during the loop.
    EXPECT_TRUE(before);
    EXPECT_EQ(grid->CellGetColor(1), kBlue);

    step();
    EXPECT_TRUE(showsSurface(0));
    // Cell 1 was painted before cell 2 was hidden, and the redraw which that hiding asks for
    // applies its own hiding. Cell 2 was painted after the last request, so its paint stays in
    // view although the cell is hidden.
    EXPECT_FALSE(showsSurface(1)) << "hidden, and redrawn since it was painted";
    EXPECT_TRUE(showsSurface(2));
}

TEST_F(Surfaces, ARedrawThatIsDueUndoesNothingThatFollowsAPainting) {
    // Hiding cell 0 asks for a redraw, and cell 1 is painted before it runs. Each call makes a new
    // grid, so the three parts do not affect one another.
    const auto paintWhileARedrawIsDue = [this] {
        makeGrid(boxes()).CellSetVisible(0, false);
        grid->CellSetColor(1, kRed);
    };
    paintWhileARedrawIsDue();
    grid->HideAll();
    step();
    EXPECT_FALSE(showsSurface(1));

    paintWhileARedrawIsDue();
    grid->WarmCells();
    step();
    EXPECT_TRUE(surfaceOf(2));

    paintWhileARedrawIsDue();
    grid->CellSetVisible(2, false);
    EXPECT_TRUE(grid->CellGetSceneObject(1)->activeSelf());
    grid->CellSetVisible(3, false);
    // The flash ends within the three steps, so the colour it gives back must be the red painted
    // before the redraw.
    grid->CellFlash(1, kBlue, 0.01f);
    step(3);
    EXPECT_TRUE(showsSurface(1));
    EXPECT_EQ(grid->CellGetColor(1), kRed);
}

TEST_F(Surfaces, ACellTakesAMaterialOrASprite) {
    makeGrid(boxes()).object()->setLocalScale(16);
    const MaterialPtr own = engine::Material::create("lit", kBlue);
    EXPECT_EQ(grid->CellSetMaterial(9, own)->get<engine::MeshRenderer>()->material, own);
    grid->Redraw();
    EXPECT_EQ(surfaceOf(9)->material->color(), kBlue);

    engine::Sprite sprite;
    // The sprite is 4 units wide and a cell of the grid, 16 units over 8 columns, is 2, hence the
    // scale of 0.5. Cell 9 is in column 1 and row 1, with its middle at -8 + 1.5 * 2 = -5.
    sprite.size = Vec2{4 * engine::kPixelsPerUnit};
    const Ref<Object> tile = grid->CellAddSprite(9, &sprite);
    EXPECT_THAT(tile->position(), IsNear(Vec3{-5, -5, 0}));
    EXPECT_THAT(tile->localScale(), IsNear(Vec3{0.5f, 0.5f, 1}));
}

TEST_F(Surfaces, RepeatedScalingStaysOnTheCell) {
    GridSettings settings = boxes();
    settings.gridScale = {2, 2};
    // The last cell lies far from the grid's middle, so scaling about any point but its own centre
    // would move it.
    makeGrid(settings).CellSetColor(63, kRed);
    for (int times = 0; times < 3; ++times) grid->CellScaleSurface(63, 0.5f);
    EXPECT_THAT(surfaceOf(63)->bounds().center(), IsNear(grid->CellGetPosition(63)));
    // A cell is 2 / 8 = 0.25 wide, and three halvings multiply up to an eighth.
    EXPECT_NEAR(surfaceOf(63)->bounds().size().x, 0.25f / 8, 1e-4f);
}

TEST_F(Surfaces, CellsShareAMaterialOnlyWhenTheyLookAlike) {
    GridSettings settings;
    GridMaterials materials(settings);
    const TexturePtr stone = textureOf({kWhite}), grass = textureOf({kGreen});
    const MaterialPtr red = materials.GetColoredTexturedMaterialForCell(kRed, nullptr, false);
    const MaterialPtr redStone = materials.GetColoredTexturedMaterialForCell(kRed, stone, false);
    const MaterialPtr redGrass = materials.GetColoredTexturedMaterialForCell(kRed, grass, false);
    EXPECT_EQ(materials.GetColoredTexturedMaterialForCell(kRed, nullptr, false), red);
    EXPECT_NE(materials.GetColoredTexturedMaterialForCell(kRed, nullptr, true), red);
    EXPECT_NE(redStone, redGrass);
    EXPECT_EQ(redStone->mainTexture(), stone);
    EXPECT_EQ(redGrass->mainTexture(), grass);
    // Plain and textured surfaces share a queue, so a texture does not change when a cell is
    // drawn.
    EXPECT_EQ(red->renderQueue, redStone->renderQueue);
    EXPECT_EQ(red->getInt(ShaderParams::StencilRef), STENCIL_MASK_CELL);
}

TEST_F(Surfaces, LineMaterialsFollowTheSettings) {
    GridSettings settings;
    GridMaterials materials(settings);
    materials.updateFrontierColor();
    EXPECT_EQ(materials.GetFrontierColorMaterial(kGreen), materials.territoriesThinMat);
    const MaterialPtr thin = materials.GetFrontierColorMaterial(kRed);
    // `materials` reads the settings it was built on, so a change made here counts from the next
    // call. Thick lines come from another shader, so a colour has one material for each kind.
    settings.territoryFrontiersThickness = 3;
    const MaterialPtr thick = materials.GetFrontierColorMaterial(kRed);
    EXPECT_NE(&thick->shader(), &thin->shader());

    settings.nearClipFadeEnabled = settings.circularFadeEnabled = true;
    settings.circularFadeTarget = camera->object();
    settings.circularFadeDistance = 10;
    materials.UpdateMaterialThickness(1);
    materials.UpdateMaterialNearClipFade(false);
    materials.UpdateMaterialCircularFade();
    // Run twice to show that the offset and the queue are set afresh and do not add up.
    for (int times = 0; times < 2; ++times) materials.UpdateMaterialDepthOffset();
    EXPECT_FLOAT_EQ(thick->getFloat(ShaderParams::Thickness), 0.0044f);
    // The near clip fade is passed as false, so its keyword stays off although the setting is on.
    EXPECT_THAT(thick->keywords, ElementsAre("MOSA_CIRCULAR_FADE"));
    EXPECT_EQ(thick->getFloat(ShaderParams::CircularFadeDistanceSqr), 100);
    EXPECT_FLOAT_EQ(thick->getFloat(ShaderParams::Offset), -0.0001f);
    EXPECT_EQ(thick->renderQueue / 1000, 2);
}

} // namespace
} // namespace Mosa::test
