/*
 * Checks that a grid laid on ground takes its place, size and heights from it, whether that ground
 * is an engine terrain or ordinary meshes captured into a height map. The fixture puts the ground
 * into the settings before the grid is built, and the tests then change one property at a time and
 * compare positions, scales and mesh vertices with values worked out by hand. Where a change takes
 * effect only with a frame, the test steps before it looks. The last test needs no grid and feeds
 * height maps straight to the roughness computation.
 */
#include "engine/physics/collider.h"
#include "grid/snippets/snippets.h"
#include "grid/terrain/mesh_terrain_wrapper.h"
#include "grid/terrain/roughness.h"
#include "grid/territory_test.h"

namespace Mosa::test {
namespace {

// With a terrain 10 high, the middle of the last of four columns, at 0.875 of the width, lies at
// 8.75.
float ramp(Vec2 at) {
    return at.x;
}

// Level at zero along all four rims and 1 in the middle, so lines inside must bend while those on
// the rim need not.
float hill(Vec2 at) {
    return std::sin(at.x * engine::kPi) * std::sin(at.y * engine::kPi);
}

/// One unit each way, rising along x, and scaled to `size`.
Ref<Object> meshRamp(Vec3 size, const char* name = "Ground", Ref<Object> parent = nullptr) {
    const Ref<Object> object = Object::create(name, parent);
    object->setLocalScale(size);
    // Both triangles share the diagonal from the origin to (1, 1, 1) and lie in one plane, so the
    // local height equals the local x everywhere on them.
    object->add<engine::MeshRenderer>(std::make_shared<engine::Mesh>(
        std::vector<Vec3>{{0, 0, 0}, {0, 0, 1}, {1, 1, 1}, {1, 1, 0}}, std::vector{0, 1, 2, 0, 2, 3}));
    return object;
}

class OnTerrain : public TerritoryTest {
protected:
    // The settings are a copy, so the caller's stay as they are. Ground, height map size and cell
    // display are overwritten whatever the caller chose; 65 is also the number of samples along a
    // side that makeTerrain uses.
    Cellmosaic& layOn(Ref<Object> terrain, GridSettings settings = boxes(4, 4)) {
        settings.terrainObject = terrain;
        settings.heightmapSize = 65;
        settings.showCells = true;
        return makeGrid(settings);
    }

    Ref<Object> rampTerrain() { return makeTerrain({40, 10, 20}, ramp)->object(); }
};

TEST_F(OnTerrain, ACapturedRampGivesBackItsHeightsToItsVeryEdge) {
    const Ref<Object> ground = meshRamp({9, 4.5f, 20});
    ground->setPosition({100, 3, 0});
    const MeshTerrainWrapper captured(ground, "", ~0u, false, 33, 33);
    // Heights are those before the object's scale.
    for (const auto& [x, height] : {std::pair{102.25f, 0.25f}, {104.5f, 0.5f}, {108.1f, 0.9f}})
        EXPECT_NEAR(captured.SampleInterpolatedHeight({x, 0, 7}), height, 1e-4);
    // Beyond the mesh the nearest edge counts, here the top of the ramp, rather than zero.
    EXPECT_NEAR(captured.SampleInterpolatedHeight({500, 0, 500}), 1, 0.02);
    // Normals do take the scale into account: 4.5 up over 9 across is a slope of one half, which
    // gives the direction (-1, 2, 0). The coordinates are fractions of the ground, so 1 is the
    // edge itself and still valid, while 1.1 below is outside and yields straight up.
    EXPECT_THAT(captured.GetInterpolatedNormal(1, 0.5f), IsNear(glm::normalize(Vec3{-1, 2, 0})));
    EXPECT_EQ(captured.GetInterpolatedNormal(0.5f, 1.1f), (Vec3{0, 1, 0}));
    // Unlike the sampled heights above, these are scaled: column 16 of 0 to 32 is halfway, and
    // half of 4.5 is 2.25.
    EXPECT_NEAR(captured.GetHeights(16, 10, 5, 5)(0, 0), 2.25f, 1e-4);
    // The block is cut to what exists. Columns 30 to 34 leave 30, 31 and 32, rows -2 to 2 leave 0,
    // 1 and 2, hence 3 x 3 samples.
    EXPECT_EQ(captured.GetHeights(30, -2, 5, 5).samples().size(), 9u);
}

TEST_F(OnTerrain, MeshesAreChosenByNameLayerAndPlace) {
    const Ref<Object> root = Object::create("Root");
    EXPECT_EQ(TerrainWrapperProvider::GetTerrainWrapper(root, "", ~0u, false, 9, 9), nullptr);
    meshRamp(Vec3{1}, "Ground01", root);
    meshRamp(Vec3{2}, "ground01", root);
    // This one has to stay out although the mask has every bit set.
    meshRamp(Vec3{3}, "Ground of the interface", root)->layer = 5;
    meshRamp(Vec3{4}, "Ground, hidden", root)->setActive(false);
    meshRamp(Vec3{5}, "Ground elsewhere");
    // All the meshes start at the same corner and differ in size, so the captured size tells which
    // was the largest taken in. The prefix minds upper and lower case, an empty one admits both
    // visible children, and the flag set to true also finds the mesh that is not under the root.
    EXPECT_EQ(MeshTerrainWrapper(root, "Ground", ~0u, false, 9, 9).size(), Vec3{1});
    EXPECT_EQ(MeshTerrainWrapper(root, "", ~0u, false, 9, 9).size(), Vec3{2});
    EXPECT_EQ(MeshTerrainWrapper(root, "Ground", ~0u, true, 9, 9).size(), Vec3{5});

    // With no mesh to fit, the grid must still work: it keeps a scale of one, and converting a
    // point gives zero.
    GridSettings noMatch = boxes(2, 2);
    noMatch.terrainObjectsPrefix = "Rock";
    layOn(root, noMatch);
    EXPECT_EQ(grid->object()->localScale(), Vec3{1});
    EXPECT_THAT(grid->CellGetPosition(3), IsNear(Vec3{0.25f, 0.25f, 0}));
    EXPECT_EQ(grid->terrain()->GetLocalPoint(root, {1, 1, 1}), Vec3{});
}

TEST_F(OnTerrain, TheGridSpansEitherKindAndIsPointedAtThroughIt) {
    for (const Ref<Object> terrain : {rampTerrain(), meshRamp({40, 10, 20})}) {
        GridSettings settings = boxes(4, 4);
        // Without this lift the expected y below is the height of the ground alone.
        settings.gridMinElevationMultiplier = 0;
        terrain->setActive(true);
        terrain->setPosition({100, 1, 0});
        layOn(terrain, settings).CellSetColor(5, kRed);
        grid->Redraw();
        // Cell 7 is column 3 of row 1. Its middle is 3.5 x 10 along x and 1.5 x 5 along z, and the
        // ground there is 35/40 of 10 high, so with the terrain's own position added it is (135,
        // 9.75, 7.5).
        EXPECT_THAT(grid->CellGetPosition(7), IsNear(Vec3{135, 9.75f, 7.5f}));
        EXPECT_THAT(grid->cellSize(), IsNear(Vec2{10, 5}));
        EXPECT_EQ(grid->CellGetIndex(Vec3{135, 0, 7.5f}, true), 7);

        // Looking down at 45 degrees, the ray goes as far forward as it drops: from 30 to 9.75 is
        // 20.25, and -12.75 + 20.25 = 7.5, the middle of cell 7.
        camera->object()->setPosition({135, 30, -12.75f});
        camera->object()->setRotation(engine::fromEuler({45, 0, 0}));
        send({engine::event::PointerMoved{engine::screenSize() / 2.0f}});
        step(2);
        EXPECT_EQ(grid->cellHighlightedIndex(), 7);

        // Both grounds stand in the same place, so the grid and the ground of this round must be
        // out of the way, and the pointer moved off, before the next round points at the other.
        grid->object()->destroyNow();
        send({engine::event::PointerMoved{{1, 1}}});
        terrain->setActive(false);
    }
}

TEST_F(OnTerrain, ElevationCameraAndTurnsMoveTheGridWhichThenRests) {
    layOn(makeTerrain({40, 10, 20}, [](Vec2) { return 0; })->object());
    grid->setGridElevation(2);
    grid->setGridElevationBase(1);
    EXPECT_THAT(grid->object()->position(), IsNear(Vec3{20, 3.01f, 10}));
    // The camera is straight above the middle of the grid, so moving towards it changes y alone.
    camera->object()->setPosition({20, 100, 10});
    grid->setGridCameraOffset(1);
    EXPECT_THAT(grid->object()->position(), IsNear(Vec3{20, 13.01f, 10}));

    // The handle turns false once its object is destroyed, which tells a redraw from a grid at
    // rest. The turn must replace the lines and keep only the yaw of 33 degrees; the three frames
    // after that must leave the new lines alone.
    Ref<Object> lines = layer("Cells");
    grid->object()->setLocalRotation(engine::fromEuler({10, 33, 0}));
    step();
    EXPECT_FALSE(lines);
    EXPECT_THAT(grid->object()->right(), IsNear(engine::fromEuler({0, 33, 0}) * Vec3{1, 0, 0}));
    EXPECT_THAT(grid->object()->forward(), IsNear(Vec3{0, -1, 0}));
    lines = layer("Cells");
    step(3);
    EXPECT_TRUE(lines);

    // Off the terrain the grid stands by itself again, with its default scale and a collider of
    // its own to be pointed at.
    grid->setTerrainObject(nullptr);
    EXPECT_EQ(grid->object()->parent(), nullptr);
    EXPECT_EQ(grid->object()->localScale(), (Vec3{100, 100, 1}));
    EXPECT_TRUE(grid->sibling<engine::Collider>());
}

TEST_F(OnTerrain, LinesAndSurfacesKeepToTheGround) {
    const Ref<engine::Terrain> terrain = makeTerrain({40, 10, 20}, hill);
    GridSettings settings = boxes(2, 2);
    settings.numTerritories = 1;
    settings.showTerritories = settings.colorizeTerritories = true;
    layOn(terrain->object(), settings);
    for (const char* name : {"Cells", "Territories", "Surfaces"}) {
        for (const auto renderer : renderersOf(layer(name))) {
            const engine::Mesh& mesh = *renderer->mesh;
            const int corners = mesh.topology() == engine::Topology::Lines ? 2 : 3;
            // Vertices may sit on the ground while the piece between them cuts through a hump, so
            // the middle of each line or triangle is measured, not its corners.
            for (int first = 0; first < countOf(mesh.indices()); first += corners) {
                Vec3 middle{};
                for (int i = 0; i < corners; ++i) middle += mesh.vertices()[mesh.indices()[first + i]];
                middle = grid->object()->toWorld(middle / static_cast<float>(corners));
                // Surfaces keep clear of the ground between their vertices, so they float a little.
                const float clearance = middle.y - terrain->sampleHeight(middle);
                ASSERT_GT(clearance, -0.1f) << name;
                ASSERT_LT(clearance, corners == 2 ? 0.1f : 1) << name;
            }
        }
    }
    // The rim is level, so its edges stay whole.
    EXPECT_EQ(piecesIn("Territories"), 8);
}

TEST_F(OnTerrain, AnInteriorBorderStaysInsideEdgesThatTheGroundHasCutUp) {
    GridSettings settings = hexagons(false);
    settings.numTerritories = 1;
    layOn(makeTerrain({40, 10, 20}, hill)->object(), settings);
    const Region& region = *grid->regionAt({0, 0});
    const std::vector<Vec3> band = verticesOf(grid->TerritoryDrawInteriorBorder(0, -1));
    // One uncut quad for each edge would have four vertices. More than that proves that the ground
    // did cut the border, without which the check below would show little.
    ASSERT_GT(band.size(), 4 * region.points.size());
    // Shifting each vertex both ways along the diagonal asks for it to lie clear of the outline,
    // not just on it.
    for (const Vec3 point : band) {
        for (const float margin : {-0.002f, 0.002f})
            ASSERT_TRUE(region.Contains(point.x + margin, point.y + margin));
    }
}

TEST_F(OnTerrain, FlatCellsAltitudesAndSlopes) {
    // The grid faces down, so height is -z in its local space: min is the lowest vertex and max
    // the highest. For a whole range minmax returns copies, so the result outlives the temporary
    // vector.
    const auto heights = [this] {
        return std::ranges::minmax(verticesOf(layer("Cells")), {}, [](Vec3 v) { return -v.z; });
    };
    layOn(rampTerrain()).setCellsFlat(true);
    step();
    // Flat cells lie at different heights and cannot share edges: 16 cells with 4 edges each.
    EXPECT_EQ(piecesIn("Cells"), 64);
    EXPECT_NEAR(heights().max.z, -8.75f, 1e-4);
    grid->setGridNormalOffset(0.1f);
    // The offset runs along the ground's normal, so only the upward part of that normal adds to
    // the height.
    EXPECT_NEAR(heights().max.z, -8.75f - 0.1f * grid->CellGetNormal(0).y, 1e-4);
    grid->setGridNormalOffset(0);

    grid->setCellsFlat(false);
    // The first column climbs from 0 to 2.5 and goes entirely. The second, from 2.5 to 5, crosses
    // the limit, and its low vertices are raised to 3.
    grid->setCellsMinimumAltitude(3);
    grid->setCellsMinimumAltitudeClampVertices(true);
    EXPECT_FALSE(grid->CellIsVisible(0));
    EXPECT_NEAR(heights().min.z, -3, 1e-4);
    // The ramp climbs 10 over 40, far beyond this limit, so even a cell that is high enough
    // disappears.
    grid->setCellsMaxSlope(0.01f);
    step();
    EXPECT_FALSE(grid->CellIsVisible(1));
}

TEST_F(OnTerrain, AGridAddedToATerrainLaysAnotherOnIt) {
    // The second ground is an empty parent whose child carries the mesh, so the parent has to be
    // accepted as the ground.
    for (const Ref<Object> terrain :
         {rampTerrain(), meshRamp(Vec3{4}, "Slope", Object::create("Land"))->parent()}) {
        const Ref<Cellmosaic> laid = MosaHelper::AddCellmosaic(terrain);
        step();
        EXPECT_FALSE(terrain->get<Cellmosaic>());
        ASSERT_TRUE(laid);
        EXPECT_EQ(terrain->getInChildren<Cellmosaic>(), laid);
        EXPECT_EQ(laid->terrain()->sceneObject(), terrain);
    }
}

TEST_F(OnTerrain, WithoutACameraTheGridWaitsToBeFitted) {
    // Taking the camera away before the terrain is set puts the fitting off; the first frame that
    // has a camera makes up for it, with the terrain's depth of 20 as the grid's y scale.
    makeGrid(boxes(2, 2)).cameraMain = nullptr;
    grid->setTerrainObject(rampTerrain());
    EXPECT_EQ(grid->object()->localScale(), Vec3{1});
    grid->cameraMain = camera;
    step();
    EXPECT_EQ(grid->object()->localScale(), (Vec3{40, 20, 1}));
}

TEST(Roughness, SmoothRunsTakeLongStepsAndRoughBlocksShortenThoseAround) {
    HeightMap heights(57, 9);
    heights(4, 44) = 1;
    // Blocks are 8 samples wide and a step is a fraction of the 57 columns. The spike in column 44
    // falls into block 5, which gets the shortest step along with its two neighbours; beyond them
    // each further block adds 8, up to 32 for block 0.
    const auto map = computeRoughness(heights, 0.1f);
    std::vector<int> samples;
    for (const float step : map.samples()) samples.push_back(engine::roundToInt(step * 57));
    EXPECT_THAT(samples, ElementsAre(32, 24, 16, 8, 1, 1, 1));

    // An empty map has no blocks, and one smaller than a block still gets one.
    for (const auto& [side, blocks] : {std::pair{0, 0}, {2, 1}, {16, 2}})
        EXPECT_EQ(computeRoughness(HeightMap(side, side), 0).width(), blocks);
}

} // namespace
} // namespace Mosa::test
