/*
 * Runs the fog of war on a real device, without a visible window, and checks it in two ways: by
 * reading texels back from the output texture and by asking the manager whether a position is in
 * fog. A test calls makeFog, adds visions and walls at offsets from the map's centre, lets frames
 * pass with wait, and then looks at chosen points. The fade takes time, so a point may be judged
 * clear or fogged only after enough frames.
 */
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/resources.h"
#include "support/error_watch.h"
#include "support/offscreen_window.h"
#include "worldmap/fog/fog_components.h"
#include "worldmap/fog/fog_of_war_manager.h"

#include <gmock/gmock.h>

namespace vell {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Off the origin, and of 36 x 30 texels, which the kernels' groups do not divide.
constexpr Vec3 kCenter{100, 3, -40};
constexpr Vec2i kMapSize{24, 20};
constexpr int kResolution = 36;
// With 36 texels for 24 units there are 1.5 a unit, so 20 units need 30. The output is four times
// as fine each way, 144 x 120, and keeps the map's proportions.
constexpr Vec2i kFinalSize{144, 120};
/// Quick, because every frame runs the kernels, and that is slow under the sanitizers.
constexpr float kAppearSpeed = 10;
// The fade is exponential: after 0.6 seconds at speed 10 about e^-6 = 0.0025 is left, far below
// the 0.05 that counts as fogged.
constexpr float kSettlingTime = 0.6f;

// Takes map coordinates, whose second axis is the world's z.
Ref<Object> objectAt(Vec2 onMap) {
    const Ref<Object> object = Object::create("Thing");
    object->setPosition(kCenter + Vec3{onMap.x, 0, onMap.y});
    return object;
}

class FogTest : public testing::Test {
protected:
    explicit FogTest(bool onEs = false)
        : engine({.display = engine::test::offscreenWindow({.size = {16, 16}, .preferEs = onEs})}) {}

    // The object stays inactive until every setting is made, because the manager starts on
    // activation. The caller's changes come last and so override the defaults.
    void makeFog(const std::function<void(FogOfWarManager&)>& adjust = {}) {
        const Ref<Object> object = objectAt({0, 0});
        object->setActive(false);
        fog = object->add<FogOfWarManager>();
        fog->m_MapWidth = kMapSize.x;
        fog->m_MapHeight = kMapSize.y;
        fog->m_Resolution = kResolution;
        fog->m_FogOfWarOutput = output;
        fog->m_FogAppearSpeed = kAppearSpeed;
        fog->m_VisionDissapear = true;
        if (adjust) adjust(*fog);
        object->setActive(true);
    }

    static Ref<VisionComponent> addVision(Vec2 at, float range) {
        return objectAt(at)->add<VisionComponent>(range);
    }

    static Ref<VisionBlockComponent> addWall(Vec2 at, Vec2 size) {
        const Ref<Object> wall = objectAt(at);
        wall->add<BoxCollider>(Vec3{size.x, 2, size.y});
        return wall->add<VisionBlockComponent>();
    }

    void wait(float seconds = kSettlingTime) {
        for (int frame = 0; frame < roundToInt(seconds * 10); ++frame) engine.step(0.1f);
    }

    /// From 0 for fog to 1 for clear ground, as read back from the device.
    float sightAt(Vec2 onMap) {
        // Moves the origin from the centre to the corner and scales to texels: {-6, 0} becomes
        // 0.25 and 0.5 of the map, which is texel 36, 60.
        const Vec2i texel = (onMap / Vec2{kMapSize} + 0.5f) * Vec2{kFinalSize};
        return toColor(computeDevice()->read(*output).at(texel.x, texel.y)).r;
    }
    // Both tests need the picture and the manager's own answer to agree. A half-faded point is
    // neither clear nor fogged.
    bool isClear(Vec2 at) { return sightAt(at) > 0.95f && !isInFog(at); }
    bool isFogged(Vec2 at) { return sightAt(at) < 0.05f && isInFog(at); }
    bool isInFog(Vec2 at) { return fog->IsPositionInFog(kCenter + Vec3{at.x, 0, at.y}); }

    // Members are built in this order and destroyed in reverse, so the error watch covers the
    // engine's whole life, and the output texture is let go while the engine still exists.
    engine::test::ErrorWatch errors;
    Engine engine;
    RenderTexture output = std::make_shared<Texture>(kFinalSize);
    Ref<FogOfWarManager> fog;
};

/// For the cases that, between them, run every kernel and use every texture format.
class FogOnEachDeviceTest : public FogTest, public testing::WithParamInterface<bool> {
protected:
    FogOnEachDeviceTest() : FogTest(GetParam()) {}
};

TEST_P(FogOnEachDeviceTest, AVisionClearsASoftEdgedDisc) {
    makeFog();
    const Vec2 eye{-4, 2};
    addVision(eye, 5);
    addVision({11, 9}, 3);
    EXPECT_TRUE(isInFog(eye)) << "before the first update";
    wait();

    // For a range of 5 the edge is soft: clear at 3.7, about half at 5 and fogged at 6.3, in each
    // direction.
    for (const Vec2 way : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}, Vec2{0.707f, -0.707f}}) {
        EXPECT_TRUE(isClear(eye + way * 3.7f));
        EXPECT_NEAR(sightAt(eye + way * 5.0f), 0.5f, 0.35f);
        EXPECT_TRUE(isFogged(eye + way * 6.3f));
    }
    EXPECT_TRUE(isClear({11.9f, 9.9f})) << "the last texel, in a group that is only partly used";
    // The first two points are barely outside the map but within the second vision's range, so
    // only the bounds can put them in fog. The last is too large to be turned into a texel index.
    for (const Vec2 offTheMap : {Vec2{12.1f, 9}, Vec2{11, 10.1f}, Vec2{-1e30f, 0}})
        EXPECT_TRUE(isInFog(offTheMap));
}

// The wall spans x from 2.5 to 3.5 and y from -2 to 2, so it hides {7, 0} from the centre but not
// {2, 7}. At -3 the shadow changes sides.
TEST_P(FogOnEachDeviceTest, AWallCastsAShadowThatFollowsItAndGoesWithIt) {
    makeFog();
    addVision({0, 0}, 10);
    const Ref<VisionBlockComponent> wall = addWall({3, 0}, {1, 4});
    wall->m_UpdateOnTransform = true;
    wait();
    EXPECT_TRUE(isClear({1.2f, 0}));
    EXPECT_TRUE(isFogged({7, 0}));
    EXPECT_TRUE(isClear({-7, 0}));
    EXPECT_TRUE(isClear({2, 7}));

    wall->object()->setPosition(kCenter + Vec3{-3, 0, 0});
    wait();
    EXPECT_TRUE(isClear({7, 0}));
    EXPECT_TRUE(isFogged({-7, 0}));

    wall->object()->destroy();
    wait();
    EXPECT_TRUE(isClear({-7, 0}));
}

// A column is 24 / 36 = 0.67 units wide, so the first runs from -12 to -11.33 and holds the whole
// wall, from -11.95 to -11.45. The point at y 3 lies behind that wall and is still seen.
TEST_F(FogTest, ColumnZeroNeverBlocks) {
    makeFog();
    addVision({-11.7f, -6}, 14);
    addWall({-11.7f, -3}, {0.5f, 2});
    wait();
    EXPECT_TRUE(isClear({-11.9f, 3}));
}

TEST_F(FogTest, ExploredGroundStaysClearOrFadesBackByTheSetting) {
    makeFog([](FogOfWarManager& made) { made.m_VisionDissapear = false; });
    const Ref<Object> scout = addVision({-6, 0}, 3)->object();
    addWall({6, 2}, {4, 1});
    wait();
    scout->setPosition(kCenter + Vec3{6, 0, 0});
    wait();
    EXPECT_TRUE(isClear({-6, 0}));

    fog->m_VisionDissapear = true;
    fog->m_Resolution = 48;
    // The new resolution needs the textures to be built again. The wall does not follow its
    // transform, so its shadow also proves that blockers are carried over.
    fog->Reinitialize();
    scout->get<VisionComponent>()->m_VisionRange = 8;
    wait();
    EXPECT_TRUE(isClear({6, -5}));
    // At 6 units from the scout this point is within the range of 8, so only the wall can be
    // hiding it.
    EXPECT_TRUE(isFogged({6, 6})) << "the wall still stands where it stood";
    scout->destroy();
    wait(0.3f);
    // Three frames have passed, but only two of them count as fading: e^-2 is about 0.135.
    EXPECT_NEAR(sightAt({6, -5}), std::exp(-kAppearSpeed * 0.2f), 0.03f);
    wait();
    EXPECT_TRUE(isFogged({6, -5}));
}

TEST_F(FogTest, WhatStandsInTheFogIsHiddenUntilItIsSeen) {
    makeFog();
    const Ref<FogHideComponent> hide = objectAt({5, 5})->add<FogHideComponent>();
    const Ref<Component> picture = hide->object()->add<SpriteRenderer>();
    hide->m_RenderersToHide = {picture, nullptr};
    // The component hides its own object too, and must keep working while hidden to bring it back.
    // The null in the list above must do no harm.
    hide->m_SceneObjectsToHide = {hide->object()};
    wait(0.2f);
    EXPECT_FALSE(picture->enabled() || hide->object()->isShown());
    addVision({4, 4}, 4);
    wait(0.3f);
    EXPECT_TRUE(picture->enabled() && hide->object()->isShown());
}

TEST_F(FogTest, OnlyTheFirst1024VisionsCountAndAStrangerRemovesNone) {
    makeFog();
    // These fill every place but one, far off the map. The vision at -6 takes the last place, and
    // the one at 6 has to wait.
    for (int i = 1; i < FogOfWarComputeHandler::kMostVisions; ++i) addVision({-500, 0}, 1);
    const Ref<VisionComponent> last = addVision({-6, 0}, 3);
    addVision({6, 0}, 3);
    wait(0.1f);
    // This vision has the same range as the fillers but was not registered. If it were matched by
    // value, a place would come free and {6, 0} would clear.
    VisionHandler::INSTANCE().RemoveVision(Vision(1));
    wait(0.2f);
    EXPECT_FALSE(isInFog({-6, 0}));
    EXPECT_TRUE(isInFog({6, 0}));
    last->destroy();
    wait(0.3f);
    EXPECT_FALSE(isInFog({6, 0}));
}

TEST_F(FogTest, UnsoundSizesAreReported) {
    for (int FogOfWarManager::* size :
         {&FogOfWarManager::m_MapWidth, &FogOfWarManager::m_MapHeight, &FogOfWarManager::m_Resolution}) {
        for (const int value : {0, -8}) {
            makeFog([&](FogOfWarManager& made) { made.*size = value; });
            wait(0.2f);
            // Exactly one message after two more frames means that the error is reported once and
            // not at every update.
            EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("has no texels")));
            // A manager that cannot run reports no fog, so nothing stays hidden because of it.
            EXPECT_FALSE(isInFog({0, 0}));
        }
    }
    output = std::make_shared<Texture>(Vec2i{144, 64});
    makeFog();
    EXPECT_THAT(errors.take(),
                ElementsAre("The height of the fog of war output render texture should be 120 but is 64"));
}

TEST_F(FogTest, TheManagerClearsItsOutputAndBlockersOutliveIt) {
    makeFog();
    addVision({0, 0}, 5);
    const Ref<VisionBlockComponent> wall = addWall({3, 0}, {1, 4});
    wall->m_UpdateOnTransform = true;
    wait(0.3f);
    ASSERT_GT(sightAt({0, 0}), 0.5f);
    fog->object()->destroyNow();
    EXPECT_EQ(sightAt({0, 0}), 0);
    // The wall follows its transform, so the move and the destruction below both happen while
    // there is no manager to tell.
    wall->object()->setPosition({});
    wait(0.3f);
    wall->object()->destroyNow();

    // A manager without an output must still become the instance and get through its updates.
    makeFog([](FogOfWarManager& made) { made.m_FogOfWarOutput = nullptr; });
    EXPECT_EQ(FogOfWarManager::INSTANCE, fog);
    wait(0.2f);
}

TEST_P(FogOnEachDeviceTest, TheBlurKernelSpreadsAnEdge) {
    BlurComputeHandler blur(*resources().shader("FogOfWar/CSBlur"), 2);
    blur.m_BlurTexture = std::make_shared<Texture>(Vec2i{12, 3}, PixelFormat::RgbaHalf);
    // Paints the left half, 6 columns by 3 rows, white.
    for (int texel = 0; texel < 18; ++texel)
        blur.m_BlurTexture->setPixel(texel % 6, texel / 6, colors::kWhite);
    const Bitmap blurred = computeDevice()->read(*blur.Run());
    // The texel at the border stays fully white, so the blur takes in no darkness from beyond the
    // texture. The first dark column, 6, must turn grey.
    EXPECT_EQ(blurred.at(0, 1).r, 255);
    EXPECT_NEAR(blurred.at(6, 1).r, 110, 70);
}

INSTANTIATE_TEST_SUITE_P(Devices, FogOnEachDeviceTest, testing::Bool(),
                         [](const auto& es) { return es.param ? "OpenGlEs" : "OpenGl"; });

} // namespace
} // namespace vell
