/*
 * Draws meshes and lines off screen through one camera and compares pixels near the middle of the
 * picture with expected colours. Each test runs on both APIs, because the fixture passes its
 * parameter to ScreenTest as the preference for ES. Every call of colorAt steps the engine by one
 * frame, so a change made to a material, mesh or object between two calls must show in the second.
 * Draw statistics likewise describe the latest frame.
 */
#include "engine/render/screen_test.h"

#include "engine/render/gl/program.h"
#include "engine/render/line_renderer.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"

namespace engine::test {
namespace {

using namespace colors;

/// Runs once on OpenGL and once on OpenGL ES.
class MeshesTest : public ::testing::WithParamInterface<bool>, public ScreenTest {
protected:
    MeshesTest() : ScreenTest(GetParam()) { addCamera(); }

    static Ref<MeshRenderer> addSquare(Color color, float z = 0) {
        const Ref<Object> object = Object::create("Square");
        object->setPosition({0, 0, z});
        return object->add<MeshRenderer>(Mesh::quad(), Material::create("unlit", color));
    }
};

INSTANTIATE_TEST_SUITE_P(Api, MeshesTest, ::testing::Bool(),
                         [](const auto& api) { return api.param ? "Es" : "Desktop"; });

TEST_P(MeshesTest, EveryShaderCompiles) {
    // Without this check, a context that ignored the preference would let both runs test the same
    // API unnoticed.
    ASSERT_EQ(epoxy_is_desktop_gl(), !GetParam());
    const std::filesystem::path folder = EngineSetup::defaultDataFolder() / "shaders";
    std::vector<std::string> paths;
    std::string allSources;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (!file.is_regular_file()) continue;
        // The path relative to the folder and without extension is both the name under which a
        // shader is loaded and the form looked for in include lines.
        paths.push_back(file.path().lexically_relative(folder).replace_extension());
        allSources += readFile(file).value();
    }
    for (const std::string& path : paths) {
        // A file that another one includes is only a fragment and need not compile alone, so it is
        // skipped. This needs the text of every file, hence the separate loop before.
        const bool isPartOfAnother = allSources.find("#include \"" + path + '"') != std::string::npos;
        if (isPartOfAnother) continue;
        EXPECT_NO_THROW(Program{*resources().shader(path)}) << path;
    }
    // The bad text is tucked inside a stage's section, so building the Shader succeeds and the
    // failure comes from compiling the Program.
    const Shader broken("broken", [](std::string_view) { return "#ifdef VERTEX\nnonsense\n#endif"; });
    EXPECT_THROW(Program{broken}, FatalError);
}

TEST_P(MeshesTest, DepthCullingAndOffsetDecideWhatIsSeen) {
    const Ref<MeshRenderer> near = addSquare(kRed);
    const Ref<MeshRenderer> far = addSquare(kGreen, 1);
    EXPECT_TRUE(looksLike(colorAt(0, 0), kRed));

    // A negative scale reverses the winding of the triangles, so culling has to allow for it or
    // the square would vanish while still facing the camera.
    near->object()->setLocalScale({-1, 1, 1});
    EXPECT_TRUE(looksLike(colorAt(0, 0), kRed)) << "mirrored";
    // Now the square really turns its back and is culled, which uncovers the green one behind it.
    near->object()->setLocalRotation(fromEuler({0, 180, 0}));
    EXPECT_TRUE(looksLike(colorAt(0, 0), kGreen)) << "seen from behind";

    addSquare(kBlue, 1);
    // Blue lies at the same depth as green and was added later. The negative offset pulls green
    // forward, so it wins.
    far->material->setInt("_Offset", -1);
    EXPECT_TRUE(looksLike(colorAt(0, 0), kGreen));
    // At z = 9 cyan is behind everything else, so it can be seen only if this setting lets it pass
    // in spite of its depth.
    addSquare(kCyan, 9)->material->setInt("_ZTest", 8);
    EXPECT_TRUE(looksLike(colorAt(0, 0), kCyan));
}

TEST_P(MeshesTest, AStencilValueIsDrawnOncePerPixelInQueueOrder) {
    const auto addVeil = [](Color color, int stencil, int queueOffset) {
        Material& material = *addSquare(color.withAlpha(0.5f))->material;
        material.makeTransparent();
        material.renderQueue += queueOffset;
        material.setInt("_StencilRef", stencil);
        material.setInt("_StencilComp", 6);
        material.setInt("_StencilOp", 2);
    };
    // Added in the reverse of their queue order. Red comes first and gives 0.5 red over black;
    // blue at half alpha makes that 0.25 red and 0.5 blue. Green is left out because red has
    // already used the value 8 at this pixel, even though blue's 4 came in between.
    addVeil(kGreen, 8, 2);
    addVeil(kBlue, 4, 1);
    addVeil(kRed, 8, 0);

    // The second pass must match the first, so stencil values may not survive from one frame to
    // the next.
    for (int pass = 0; pass < 2; ++pass) EXPECT_TRUE(looksLike(colorAt(0, 0), {0.25f, 0, 0.5f}));
}

TEST_P(MeshesTest, ChangesToAMeshAndItsTextureAreSeen) {
    const Ref<MeshRenderer> square = addSquare(kWhite);
    const auto texture = Texture::fromPixels({1, 2}, std::array{kRed, kCyan}, PixelFormat::RgbaHalf);
    // Sampling the nearest pixel keeps the colours pure just two screen pixels from the seam. Row
    // 0 is the lower one.
    texture->filter = TextureFilter::Nearest;
    square->material->setMainTexture(texture);
    EXPECT_TRUE(looksLike(colorAt(0, -2), kRed));
    EXPECT_TRUE(looksLike(colorAt(0, 2), kCyan));

    texture->setPixel(0, 0, kWhite);
    square->mesh->setColors(std::vector(4, kGreen));
    // Vertex colour multiplies the texture, so both changes must arrive: the old red texel times
    // green would be black, and old white vertices would leave the texel white.
    EXPECT_TRUE(looksLike(colorAt(0, -2), kGreen));
    // The quad has four vertices, 0 to 3, so index 4 is out of range and the mesh must not be
    // drawn.
    square->mesh->setIndices({0, 1, 2, 0, 2, 4});
    frame();
    EXPECT_EQ(window().stats().drawCalls, 0) << "an index names no vertex";
}

TEST_P(MeshesTest, ALineHasItsWidthWhicheverWayItRunsAndLiesUnderAScreenCanvas) {
    const Ref<LineRenderer> line = Object::create("Line")->add<LineRenderer>();
    line->material = Material::create("unlit", kRed);
    line->startWidth = line->endWidth = 0.5f;
    addBox(canvas, {10, 10})->add<Image>(nullptr, kBlue);
    // Running the line the other way reverses its winding, which must not get it culled. Its width
    // is 0.5 * 72 = 36 pixels, so it reaches 18 from the middle: 17 is inside and 19 outside.
    for (const float end : {2.0f, -2.0f}) {
        line->positions = {{-end, 0, 0}, {end, 0, 0}};
        EXPECT_TRUE(looksLike(colorAt(0, 17), kRed));
        EXPECT_TRUE(looksLike(colorAt(0, 19), kBlack));
    }
    EXPECT_TRUE(looksLike(colorAt(0, 0), kBlue));
}

} // namespace
} // namespace engine::test
