/*
 * Checks how canvases, images and sprites are ordered, blended, clipped and uploaded, by reading
 * back pixels and the window's statistics. Boxes are laid out in canvas units, which equal pixels
 * at the design size, so expected edges follow directly from sizes and offsets. Each colorAt or
 * frame call draws once and the statistics belong to that latest frame, so their checks must
 * directly follow the draw they mean. Images take pointers to sprites, which therefore have to
 * stay in place while frames are drawn.
 */
#include "engine/render/screen_test.h"

#include "engine/render/sprite_renderer.h"
#include "engine/storage/resources.h"
#include "support/temporary_folder.h"

#include <deque>

namespace engine::test {
namespace {

using namespace colors;
using QuadsTest = ScreenTest;

Sprite spriteOf(Bitmap bitmap) {
    const Vec2 size = bitmap.size;
    return {std::make_shared<Texture>(std::move(bitmap)), size};
}

TEST_F(QuadsTest, CanvasesDrawByOrderAndFamilyAndBlendInOneCall) {
    const Ref<Object> upper = Object::create("Upper");
    upper->add<Canvas>(1);
    addBox(upper, {20, 20}, {-100, 0})->add<Image>(nullptr, kGreen);
    const Ref<Object> back = addBox(canvas, {400, 400});
    back->add<Image>(nullptr, kRed);
    const Ref<Object> faded = addBox(back, {20, 20});
    faded->add<CanvasGroup>()->alpha = 0.5f;
    addBox(faded, {20, 20})->add<Image>(nullptr, kBlue.withAlpha(0.5f));
    addBox(back, {20, 20}, {100, 0})->add<Image>(nullptr, kBlue)->blend = Blend::Additive;
    addBox(back, {20, 20}, {5000, 0})->add<Image>(resources().sprite("UI/panel"));

    EXPECT_TRUE(looksLike(colorAt(-100, 0), kGreen));
    // The group's alpha multiplies the image's: 0.5 * 0.5 = 0.25, so a quarter of blue covers
    // three quarters of red.
    EXPECT_TRUE(looksLike(colorAt(0, 0), {0.75f, 0, 0.25f}));
    EXPECT_TRUE(looksLike(colorAt(100, 0), kMagenta));
    EXPECT_EQ(window().stats().drawCalls, 1);
    // The red, faded, additive and upper boxes make four. The panel 5000 units to the right is off
    // screen and adds neither a quad nor a call.
    EXPECT_EQ(window().stats().quads, 4);
}

TEST_F(QuadsTest, NestedClipsCutOnlyWhatLiesUnderThem) {
    const Ref<Object> wide = addBox(canvas, {200, 40});
    wide->add<Clip>();
    const Ref<Object> tall = addBox(wide, {40, 200});
    tall->add<Clip>();
    addBox(tall, {600, 600})->add<Image>(nullptr, kRed);
    addBox(canvas, {20, 20}, {200, 200})->add<Image>(nullptr, kGreen);

    // The two clips overlap in a 40 by 40 square that covers pixels -20 to 19. The next two points
    // each lie inside one clip but outside the other.
    EXPECT_TRUE(looksLike(colorAt(19, 19), kRed));
    EXPECT_TRUE(looksLike(colorAt(20, 0), kBlack));
    EXPECT_TRUE(looksLike(colorAt(0, 20), kBlack));
    EXPECT_TRUE(looksLike(colorAt(200, 200), kGreen));
}

TEST_F(QuadsTest, PicturesStandUprightFollowTheirPixelsAndTakeNoColourFromClearOnes) {
    // The clear pixel is secretly green, so any colour leaking from it would show.
    Bitmap bitmap({1, 2}, toRgba8(kGreen.withAlpha(0)));
    bitmap.at(0, 0) = toRgba8(kRed);
    const Sprite sprite = spriteOf(bitmap);
    addBox(canvas, {200, 200})->add<Image>(&sprite);

    EXPECT_TRUE(looksLike(colorAt(-100, -100), kRed));
    // Halfway between the two pixels, red is mixed with nothing and gives 0.5 red. Mixing colour
    // and alpha separately would give (0.5, 0.5, 0) at alpha 0.5, and so 0.25 red with 0.25 green
    // on screen.
    EXPECT_TRUE(looksLike(colorAt(0, 0), {0.5f, 0, 0}));
    // The first frame already uploaded the picture, so this one has nothing to send.
    EXPECT_EQ(window().stats().uploads, 0);
    sprite.texture->setPixel(0, 1, kBlue);
    EXPECT_TRUE(looksLike(colorAt(99, 99), kBlue));
}

TEST_F(QuadsTest, FineDetailIsAveragedWhenAPictureIsSmall) {
    Bitmap stripes({256, 256}, toRgba8(kBlack));
    // The width of 256 is a multiple of 4, so the white pixels line up as columns, one in four,
    // and average 0.25.
    for (int i = 0; i < countOf(stripes.pixels); i += 4) stripes.pixels[i] = toRgba8(kWhite);
    const Sprite sprite = spriteOf(stripes);
    addBox(canvas, {30, 30})->add<Image>(&sprite);

    // One screen pixel spans about 8.5 picture pixels. Reading just a few of them would give
    // values that change with x.
    for (const int x : {-7, 0, 4}) EXPECT_TRUE(looksLike(colorAt(x, 0), {0.25f, 0.25f, 0.25f})) << x;
}

TEST_F(QuadsTest, AFrameWithMorePicturesThanTheAtlasHoldsIsRightAndThenSettles) {
    constexpr int kCount = 30;
    const auto shade = [](int i) { return Color{static_cast<float>(i) / kCount, 1, 0}; };
    // A deque keeps its elements in place as it grows, so the pointers given to the images stay
    // valid.
    std::deque<Sprite> sprites;
    for (int i = 0; i < kCount; ++i) {
        sprites.push_back(spriteOf(Bitmap({400, 400}, toRgba8(shade(i)))));
        // Picture i starts at screen column 10 * i, since 640 - 440 - 200 = 0, and the next one
        // covers all but its first ten columns. Column 10 * i therefore shows shade i.
        addBox(canvas, {400, 400}, {10 * i - 440, 0})->add<Image>(&sprites.back());
    }

    const Bitmap first = frame();
    for (int i = 0; i < kCount; ++i) EXPECT_TRUE(looksLike(toColor(first.at(10 * i, 360)), shade(i))) << i;
    // Two more frames let the atlas settle. The one after them must look the same as the first and
    // upload nothing.
    frame();
    frame();
    EXPECT_EQ(difference(frame(), first), 0);
    EXPECT_EQ(window().stats().uploads, 0);
}

TEST_F(QuadsTest, OfLargePicturesOutOfSightOnlyTheLatestAreKept) {
    std::deque<Sprite> backdrops;
    for (const Color color : {kRed, kGreen, kBlue})
        backdrops.push_back(spriteOf(Bitmap({2000, 1500}, toRgba8(color))));
    const Ref<Image> image = addBox(canvas, {2000, 1500})->add<Image>();

    // Pairs of the backdrop shown and the uploads expected. Two are kept: showing 2 pushes out 1,
    // because 0 was shown more recently, so 0 then comes free while 1 has to be sent again.
    for (const auto& [shown, uploads] : {std::pair{0, 1}, {1, 1}, {0, 0}, {2, 1}, {0, 0}, {1, 1}}) {
        image->sprite = &backdrops[shown];
        EXPECT_TRUE(looksLike(colorAt(0, 0), image->sprite->texture->pixel(0, 0)));
        EXPECT_EQ(window().stats().uploads, uploads);
    }
}

TEST_F(QuadsTest, TheWorldIsDrawnByOrderThenFromFarToNearThroughEachCamerasLayers) {
    const Sprite square = spriteOf(Bitmap({72, 72}, Rgba8{255}));
    const auto addSquare = [&](Color color, int order, float z) {
        const Ref<Object> object = Object::create("Square");
        object->setPosition({0, 0, z});
        object->add<SpriteRenderer>(&square, order)->color = color;
        return object;
    };
    const Ref<Camera> camera = addCamera();
    camera->background = kGrey;
    const Ref<Object> near = addSquare(kRed, 0, -1);
    addSquare(kGreen, 0, 1);
    // Red was added first but is nearer to the camera, so it is drawn last among equals in order.
    EXPECT_TRUE(looksLike(colorAt(0, 0), kRed));

    const Ref<Object> board = Object::create("Board");
    board->add<Canvas>(1, camera);
    addBox(board, {200, 200})->add<Image>(nullptr, kBlue);
    EXPECT_TRUE(looksLike(colorAt(0, 0), kBlue));
    // Cyan is the farthest away, but its order of 2 puts it above both the canvas and the squares.
    addSquare(kCyan, 2, 5);
    EXPECT_TRUE(looksLike(colorAt(0, 0), kCyan));

    near->layer = 3;
    const Ref<Camera> overlay = addCamera();
    overlay->depth = 1;
    // With no background the second camera keeps what the first has drawn, so blue and grey remain
    // visible around the red square.
    overlay->background.reset();
    overlay->layerMask = 1u << near->layer;
    EXPECT_TRUE(looksLike(colorAt(0, 0), kRed));
    EXPECT_TRUE(looksLike(colorAt(90, 0), kBlue));
    EXPECT_TRUE(looksLike(colorAt(300, 0), kGrey));
}

TEST_F(QuadsTest, AScreenshotIsTheNextFrameAtTheScreensSize) {
    const TemporaryFolder folder;
    addBox(canvas, {100, 100}, {0, 200})->add<Image>(nullptr, kRed.withAlpha(0.5f));
    // Draws once at the old size, so the resize has to take effect on a window already in use.
    frame();
    window().resize({400, 300});
    window().captureScreenshot(folder / "shot.png");
    const Bitmap shown = frame();

    const Bitmap saved = Bitmap::load(folder / "shot.png");
    ASSERT_EQ(saved.size, Vec2i(400, 300));
    // The design width of 1280 shrinks to 400, so the box's centre lies 200 * 400 / 1280 = 62.5
    // pixels above the middle at 150, around row 212.
    EXPECT_TRUE(looksLike(toColor(saved.at(200, 212)), {0.5f, 0, 0}));
    EXPECT_EQ(difference(saved, shown), 0);
}

} // namespace
} // namespace engine::test
