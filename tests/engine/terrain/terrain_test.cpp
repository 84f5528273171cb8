/*
 * Checks that the different views of one terrain agree: sampled heights, rays against its own
 * collider and against a collider made from its mesh, captured heights, and the shape and bounds
 * used for drawing.
 */
#include "engine/terrain/terrain.h"

#include "engine/core/random.h"
#include "engine/physics/mesh_collider.h"
#include "engine/terrain/height_capture.h"
#include "engine/terrain/terrain_collider.h"
#include "support/engine_test.h"

namespace engine::test {
namespace {

class TerrainTest : public EngineTest {
protected:
    // 9 x 9 samples over 16 x 16 units lie 2 units apart. The terrain is moved off the origin so
    // that a mix-up of local and world space shows.
    TerrainTest() {
        HeightMap heights(9, 9);
        for (int i = 0; i < 81; ++i) heights(i / 9, i % 9) = random.value();
        terrain->data().setHeights(0, 0, heights);
        terrain->object()->setPosition({5, -1, 2});
    }

    Random random{1};
    Ref<Terrain> terrain =
        Object::create("Terrain")->add<Terrain>(std::make_shared<TerrainData>(9, Vec3{16, 1, 16}));
};

TEST_F(TerrainTest, HeightsColliderMeshAndCaptureDescribeOneSurface) {
    const auto mesh = std::make_shared<Mesh>(terrain->data().mesh());
    const auto triangles = terrain->object()->add<MeshCollider>(mesh);
    const auto collider = terrain->object()->add<TerrainCollider>();
    for (int i = 0; i < 50; ++i) {
        // The terrain spans 5 to 21 in x and 2 to 18 in z. Falling the 4 units from y = 3 to its
        // base carries a ray 1.2 along x and 1.6 along z, so it ends at 20.2 and 17.6 at most,
        // still above the ground.
        const float x = random.range(6.0f, 19.0f);
        const float z = random.range(3.0f, 16.0f);
        const Ray ray{{x, 3, z}, glm::normalize(Vec3{0.3f, -1, 0.4f})};
        const auto hit = collider->intersect(ray);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, triangles->intersect(ray).value().distance, 1e-3);
        EXPECT_NEAR(hit->point.y + 1, terrain->sampleHeight(hit->point), 1e-3);
    }
    // Two misses: a ray that comes from below, and one at x = 4, just outside the edge at 5.
    EXPECT_FALSE(collider->intersect({{10, -5, 10}, {0, 1, 0}}));
    EXPECT_FALSE(collider->intersect({{4, 5, 10}, {0, -1, 0}}));

    HeightCapture capture({{}, {16, 1, 16}}, {17, 17});
    capture.draw(*mesh, Mat4{1});
    capture.draw(TerrainData(2, {16, 1, 16}).mesh(), Mat4{1});
    // One sample per unit, row by row: i = 18 is column 1 of row 1, at 1/16 both ways. The second
    // mesh drawn over the same area must not have replaced these heights.
    for (int i = 0; i < 17 * 17; ++i)
        ASSERT_NEAR(capture.heights().samples()[i],
                    terrain->data().interpolatedHeight(i % 17 / 16.0f, i / 17 / 16.0f), 1e-4);
}

TEST_F(TerrainTest, WhatIsDrawnFollowsTheHeightsAndTheFlags) {
    EXPECT_EQ(terrain->shape({})->vertexCount(), 81);
    terrain->heightmapMaximumLOD = 2;
    // Level 2 takes each fourth sample: 0, 4 and 8, so 3 x 3 vertices.
    EXPECT_EQ(terrain->shape({})->vertexCount(), 9);
    // The patch reaches from -3 to 16 and overhangs on all sides; what lies outside is dropped and
    // the height 7 is clamped to 1. With the object at y = -1 the world bounds then start at 0.
    terrain->data().setHeights(-3, -3, HeightMap(20, 20, 7));
    EXPECT_EQ(terrain->shape({})->bounds(), (Bounds{{0, 1, 0}, {16, 1, 16}}));
    EXPECT_EQ(terrain->bounds().min.y, 0);
    terrain->drawHeightmap = false;
    EXPECT_EQ(terrain->shape({}), nullptr);
}

} // namespace
} // namespace engine::test
