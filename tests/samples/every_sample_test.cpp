/*
 * Puts each entry of the sample catalog through two tests: a tour whose last picture must show
 * more than one shade in its middle, and a visit from the menu that sends mixed input and comes
 * back. The parameter is an index into allSamples(), so a new entry is tested without a change
 * here. The fixture's ErrorWatch is built before the Visitor in the test body and outlives it.
 */
#include "engine/scene/scenes.h"
#include "grid/samples/catalog.h"
#include "grid/samples/frame/menu.h"
#include "grid/samples/frame/visitor.h"
#include "support/error_watch.h"
#include "support/offscreen_window.h"

#include <gtest/gtest.h>

#include <set>

namespace samples {
namespace {

class EverySampleTest : public ::testing::TestWithParam<int> {
protected:
    const Sample& sample = allSamples()[GetParam()];
    test::ErrorWatch errors;
};

/// The middle holds no labels, panels or buttons.
int shadesInTheMiddle(const Bitmap& picture) {
    std::set<int> shades;
    for (int y = picture.size.y / 4; y < picture.size.y * 3 / 4; ++y) {
        for (int x = picture.size.x / 4; x < picture.size.x * 3 / 4; ++x) {
            const Rgba8 pixel = picture.at(x, y);
            // Leaves alpha out, so that opacity alone makes no second shade; red 255, green 0,
            // blue 16 becomes 0xFF0010.
            shades.insert(pixel.r << 16 | pixel.g << 8 | pixel.b);
        }
    }
    return countOf(shades);
}

TEST_P(EverySampleTest, ItsTourEndsOnAPicture) {
    Visitor visitor(test::offscreenWindow({.size = {480, 270}}));
    visitor.tour(sample);
    EXPECT_GT(shadesInTheMiddle(static_cast<Window&>(display()).readPixels()), 1);
}

TEST_P(EverySampleTest, OpensFromTheMenuBearsAimlessInputAndLeadsBack) {
    Visitor visitor;
    visitor.open(kMenuScene);
    visitor.click(sample.name);
    visitor.step(3);
    // Stops here if the sample did not open, since the input below would go to the menu instead.
    ASSERT_TRUE(scenes().isLoaded(sample.name));

    // One cell twice, its surroundings, and a corner that a grid seldom reaches.
    for (const Vec2 at : {Vec2{640, 360}, Vec2{640, 360}, Vec2{720, 300}, Vec2{520, 440}, Vec2{4, 4}}) {
        visitor.clickAt(at);
        visitor.clickAt(at, MouseButton::Right);
    }
    // The keys that samples listen for, with the pointer still in the corner.
    for (const Key key : {Key::A, Key::B, Key::C, Key::G, Key::L, Key::N, Key::R, Key::W, Key::X, Key::Space})
        visitor.tap(key);
    visitor.drag({500, 260}, {760, 440});
    visitor.scroll(2);
    visitor.scroll(-3);
    for (const Key modifier : {Key::LeftShift, Key::LeftControl}) {
        visitor.hold(modifier);
        visitor.clickAt({600, 320});
        visitor.hold(modifier, false);
    }

    visitor.click(kBackButton);
    visitor.step();
    EXPECT_EQ(scenes().loadedNames(), std::vector{std::string(kMenuScene)});
}

INSTANTIATE_TEST_SUITE_P(Samples, EverySampleTest, ::testing::Range(0, countOf(allSamples())),
                         [](const auto& numbered) {
                             std::string name(allSamples()[numbered.param].name);
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so random-fades becomes random_fades.
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
} // namespace samples
