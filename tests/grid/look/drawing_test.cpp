/*
 * Compares single pixels with colours worked out by hand, for cell surfaces, highlights and thick
 * lines. Each test runs once with desktop OpenGL and once with OpenGL ES. Positions are pixels
 * from the middle of the screen, so cells 0 and 1 lie left and right below it and cells 2 and 3
 * above.
 */
#include "engine/input/input.h"
#include "engine/render/screen_test.h"
#include "grid/grid_test.h"
#include "grid/look/shader_params.h"

namespace Mosa::test {
namespace {

using engine::test::looksLike;

/// A grid of 2 x 2 boxes, each 200 pixels square, drawn with OpenGL or with OpenGL ES.
class Drawn : public engine::test::ScreenTest, public ::testing::WithParamInterface<bool> {
protected:
    Drawn() : ScreenTest(GetParam()) {
        addCamera();
        grid = Cellmosaic::create(boxes(2, 2));
        // A unit covers 72 pixels, so this makes the grid 400 pixels wide.
        grid->object()->setLocalScale(400.0f / 72);
        grid->setHighlightFadeAmount(0);
    }

    static void pointAt(Vec2 fromMiddle) {
        engine::input().post(engine::event::PointerMoved{engine::screenSize() / 2.0f + fromMiddle});
    }

    Ref<Cellmosaic> grid;
};

TEST_P(Drawn, ColouredTexturedAndHighlightedCells) {
    grid->CellSetColor(0, kBlue);
    grid->CellSetColor(2, kGreen);
    // The four texels span x = 0 to 200, which puts pixel 30 in the red half and pixel 170 in the
    // cyan half.
    grid->CellSetTexture(1, textureOf({kRed, kRed, kCyan, kCyan}));
    for (const bool transparent : {false, true}) {
        grid->setTransparentBackground(transparent);
        const Color ground = transparent ? kBlack : Color{0.1f, 0.11f, 0.14f};
        for (const OVERLAY_MODE mode : {OVERLAY_MODE::Overlay, OVERLAY_MODE::Ground}) {
            grid->setOverlayMode(mode);
            // Highlighting cell 2 first shows that cell 3 is bare ground until the pointer reaches
            // it, and afterwards that cell 2 returns to plain green.
            pointAt({-100, 100});
            EXPECT_TRUE(looksLike(colorAt(100, 100), ground));
            pointAt({100, 100});
            // The highlight covers four fifths of the ground. Over black that leaves a red of 0.8,
            // over the other background 0.8 + 0.02 = 0.82.
            EXPECT_TRUE(looksLike(colorAt(100, 100), kRed * 0.8f + ground * 0.2f));
            EXPECT_TRUE(looksLike(colorAt(-100, 100), kGreen));
        }
        EXPECT_TRUE(looksLike(colorAt(-100, -100), kBlue));
        EXPECT_TRUE(looksLike(colorAt(30, -100), kRed));
        EXPECT_TRUE(looksLike(colorAt(170, -100), kCyan));
    }
}

TEST_P(Drawn, EveryHighlightEffect) {
    using enum HIGHLIGHT_EFFECT;
    const Color dark{0.2f, 0.4f, 0.6f};
    grid->setTransparentBackground(true);
    grid->setCellHighlightColor({1, 0, 0, 0.5f});
    grid->setCellHighlightColor2({0, 1, 0, 0.5f});
    grid->setHighlightScaleMin(100);
    grid->setHighlightScaleMax(100);
    grid->setHighlightFadeMin(0.5f);
    grid->setHighlightFadeAmount(0.5f);
    grid->CellSetTexture(3, textureOf({dark, kWhite, kWhite, kWhite}));
    pointAt({100, 100});

    // The highlight's weight is its alpha of 0.5 times the fade of 0.5, so 0.25. TextureAdditive
    // adds 0.25 to the red of the dark texel: 0.2 + 0.25 = 0.45. TextureColor mixes instead: 0.2 *
    // 0.75 + 0.25 = 0.4. Default shows the tinted texture alone over black, 0.2 * 0.25 = 0.05.
    // TextureScale expects white because scaling brings another texel under the same pixel.
    const std::pair<HIGHLIGHT_EFFECT, Color> cases[] = {
        {Default, {0.05f, 0, 0}},
        {TextureAdditive, {0.45f, 0.4f, 0.6f}},
        {TextureMultiply, {0.2f, 0.3f, 0.45f}},
        {TextureColor, {0.4f, 0.3f, 0.45f}},
        {TextureScale, kWhite},
        {DualColors, {0.05f, 0.1f, 0}},
        {None, dark},
    };
    for (const auto& [effect, expected] : cases) {
        grid->setHighlightEffect(effect);
        EXPECT_TRUE(looksLike(colorAt(15, 100), expected)) << static_cast<int>(effect);
    }

    grid->setHighlightEffect(Default);
    // A tenth of a 200-pixel cell is 20 pixels, so 15 from the edge is border and 25 is inside.
    grid->setCellHighlightBorderSize(0.1f);
    pointAt({-100, 100});
    EXPECT_TRUE(looksLike(colorAt(-15, 100), kWhite));
    EXPECT_TRUE(looksLike(colorAt(-25, 100), {0.25f, 0, 0}));
}

TEST_P(Drawn, OverlappingSurfacesBlendOnce) {
    grid->setTransparentBackground(true);
    grid->CellSetColor(std::vector{0, 1}, kRed.withAlpha(0.5f));
    // Cell 0 grows from 200 to 300 pixels about its middle at -100 and so reaches x = 50, over
    // cell 1. Blending twice at x = 20 would give a red of 0.75 instead of 0.5.
    grid->CellScaleSurface(0, 1.5f);
    EXPECT_TRUE(looksLike(colorAt(20, -100), kRed * 0.5f));
}

TEST_P(Drawn, ThickLinesWithAndWithoutAGeometryStageAndTheirFades) {
    // Takes the grid off the screen, so that only the line built here is seen.
    grid->object()->setActive(false);
    const Vec3 a{-4, 0, 0}, b{4, 0, 0};
    const auto quad = std::make_shared<engine::Mesh>(std::vector{a, a, b, b}, std::vector{0, 1, 2, 1, 3, 2});
    // Both vertices at an end share one position, and the shader spreads them apart. Each carries
    // the opposite end and a side. Seen from b the direction is reversed, so the signs swap there
    // to keep the quad from twisting.
    quad->setUvs2({{b, -1}, {b, 1}, {a, 1}, {a, -1}});
    const auto line =
        std::make_shared<engine::Mesh>(std::vector{a, b}, std::vector{0, 1}, engine::Topology::Lines);
    const auto renderer = Object::create("Line")->add<engine::MeshRenderer>();

    for (const bool geometryStage : {true, false}) {
        GridSettings settings;
        settings.useGeometryShaders = geometryStage;
        settings.territoryFrontiersThickness = 3;
        // Later changes to the settings reach the materials through the update calls, so the
        // settings object has to outlive them.
        GridMaterials materials(settings);
        materials.UpdateMaterialDepthOffset();
        materials.UpdateMaterialThickness(50);
        renderer->mesh = geometryStage ? line : quad;
        renderer->material = materials.territoriesMat();
        EXPECT_TRUE(looksLike(colorAt(250, 14), kGreen));
        EXPECT_TRUE(looksLike(colorAt(-250, -14), kGreen));
        EXPECT_TRUE(looksLike(colorAt(250, 18), kBlack));

        // The expected half follows from a distance of 10 units: (10 - 9) / 2 = 0.5. The far fade
        // then halves the colour again, and the fades multiply.
        settings.nearClipFadeEnabled = true;
        settings.nearClipFade = 9;
        settings.nearClipFadeFallOff = 2;
        materials.UpdateMaterialNearClipFade(true);
        EXPECT_TRUE(looksLike(colorAt(0, 0), kGreen * 0.5f));
        settings.farFadeEnabled = true;
        settings.farFadeDistance = 35;
        materials.UpdateMaterialFarFade(true);
        EXPECT_TRUE(looksLike(colorAt(0, 0), kGreen * 0.25f));

        settings.circularFadeEnabled = true;
        settings.circularFadeTarget = renderer->object();
        settings.circularFadeDistance = settings.circularFadeFallOff = 1;
        materials.UpdateMaterialCircularFade();
        // Puts the centre of the circle at the origin. There the colour stays at a quarter, while
        // x = 100 is about 1.39 units away and beyond the circle.
        engine::Material::setGlobalVector(ShaderParams::CircularFadePosition, {});
        EXPECT_TRUE(looksLike(colorAt(0, 0), kGreen * 0.25f));
        EXPECT_TRUE(looksLike(colorAt(100, 0), kBlack));
    }

    // The renderer still holds the material of the last pass. Replacing the whole keyword set also
    // turns off the fades, which would leave x = 250 black. The gradient runs across the line, so
    // its two edges must differ strongly in red, whichever of them is the red one.
    renderer->material->keywords = {ShaderParams::SKW_GRADIENT};
    renderer->material->setColor(ShaderParams::TerritorySecondColor, kRed);
    for (const int x : {-250, 250}) EXPECT_GT(std::abs(colorAt(x, 14).r - colorAt(x, -14).r), 0.8f);
}

INSTANTIATE_TEST_SUITE_P(Grid, Drawn, ::testing::Bool(),
                         [](const auto& run) { return run.param ? "Es" : "Desktop"; });

} // namespace
} // namespace Mosa::test
