/*
 * Tests textures, shaders, materials and mesh colliders through their values, without drawing. The
 * texture and shader tests need no engine: they use pixels in memory, files in a temporary folder
 * or a loader function. The material and collider tests construct an Engine first, since
 * resources, objects and ray casts depend on it.
 */
#include "engine/engine.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/material.h"
#include "engine/storage/resources.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace engine::test {
namespace {

using namespace colors;

TEST(Texture, SamplesFromTheBottomLeftByItsFilterAndWrap) {
    const auto texture =
        Texture::fromPixels({2, 1}, std::array{Color{0, 0, 0}, Color{8, 0, 0}}, PixelFormat::RgbaFloat);
    EXPECT_EQ(texture->sample({0.5f, 0.5f}).r, 4);
    // The default wrap clamps, so the edge blends pixel 0 with itself. With Repeat its left
    // neighbour is pixel 1, giving (0 + 8) / 2 = 4.
    EXPECT_EQ(texture->sample({0, 0}).r, 0);
    texture->wrap = TextureWrap::Repeat;
    EXPECT_EQ(texture->sample({0, 0}).r, 4);
    texture->filter = TextureFilter::Nearest;
    // Repeating turns -0.1 into 0.9, which falls in the second pixel.
    EXPECT_EQ(texture->sample({-0.1f, 3}).r, 8);
    EXPECT_THROW(texture->setPixels(std::array{kRed}), std::invalid_argument);
}

TEST(Texture, ReadsItsFileOnlyWhenNeeded) {
    const TemporaryFolder folder;
    // Neither file exists yet, so the constructor must not try to read it.
    const Texture sound(folder / "sound.png"), broken(folder / "broken.png");
    Bitmap bitmap({300, 2}, toRgba8(kRed));
    bitmap.at(299, 1) = toRgba8(kBlue);
    ASSERT_TRUE(bitmap.save(folder / "sound.png"));
    std::ofstream(folder / "broken.png") << "no picture";

    EXPECT_EQ(sound.size(), Vec2i(300, 2));
    // A coordinate of exactly 1 belongs to the last pixel, here (299, 1), not to one beyond the
    // edge.
    EXPECT_EQ(sound.sampleNearest({1, 1}), kBlue);
    EXPECT_THROW(broken.size(), FatalError);
}

TEST(Shader, TakesDefaultsFromWhatItIncludesAndRefusesMalformedLines) {
    // The loader refers to this function's own text, so the Shader has to read everything while it
    // is constructed. Any path but "main" yields the shared part.
    const auto parse = [](std::string text) {
        return Shader("main", [&](std::string_view path) -> std::string {
            return path == "main" ? text : "#pragma property _Tint 1 0.5\n#pragma queue 3000\nfloat shared;";
        });
    };
    const Shader shader = parse("#include \"a part\"\n#pragma queue 3050");
    // Components that the line leaves out become 0. The includer's queue of 3050 replaces the 3000
    // from the part.
    EXPECT_EQ(shader.defaults().vectors.at("_Tint"), Vec4(1, 0.5f, 0, 0));
    EXPECT_EQ(shader.renderQueue(), 3050);
    EXPECT_EQ(shader.source(), "float shared;\n");
    for (const char* line :
         {"#pragma property _Tint", "#pragma queue late", "#pragma tint a 1", "#include \"main\""})
        EXPECT_THROW(parse(line), FatalError) << line;
}

TEST(Material, ACopyIsIndependentAndAnUnknownStateIsIgnored) {
    const Engine engine;
    const Material original("unlit");
    Material copy = original;
    copy.setColor(kRed);
    copy.setInt("_SrcBlend", 99);
    EXPECT_EQ(original.color(), kWhite);
    EXPECT_EQ(copy.renderState().srcBlend, BlendFactor::One);
    EXPECT_THROW(Material("absent"), MissingResource);
}

TEST(MeshCollider, IsHitFromTheFrontInWorldUnits) {
    const Engine engine;
    const Ref<Object> floor = Object::create("Floor");
    floor->setPosition({0, 1, 0});
    floor->setLocalRotation(fromEuler({90, 0, 0}));
    floor->setLocalScale({10, 4, 3});
    floor->add<MeshCollider>(Mesh::quad());

    // Turned by 90 degrees the quad faces up and spans x from -5 to 5 and z from -2 to 2, so this
    // ray hits near a corner after 6 - 1 = 5 units. The ray at z = 2.1 just misses.
    const std::optional<RayHit> hit = raycast({{4.5f, 6, 1.8f}, {0, -1, 0}});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 5, 1e-4);
    EXPECT_NEAR(hit->normal.y, 1, 1e-4);
    EXPECT_FALSE(raycast({{0, 6, 2.1f}, {0, -1, 0}})) << "beside it";
    EXPECT_FALSE(raycast({{0, -6, 0}, {0, 1, 0}})) << "from behind";
}

} // namespace
} // namespace engine::test
