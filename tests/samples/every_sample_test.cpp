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

int shadesIn(const Bitmap& picture, Rect area) {
    std::set<int> shades;
    for (int y = roundToInt(area.y); y < area.max().y; y += 2) {
        for (int x = roundToInt(area.x); x < area.max().x; x += 2) {
            const Rgba8 pixel = picture.at(x, y);
            shades.insert(pixel.r << 16 | pixel.g << 8 | pixel.b);
        }
    }
    return countOf(shades);
}

TEST_P(EverySampleTest, ItsTourEndsOnAPicture) {
    Visitor visitor(test::offscreenWindow());
    visitor.tour(sample);
    EXPECT_GT(shadesIn(static_cast<Window&>(display()).readPixels(), {320, 120, 640, 440}), 1);
}

TEST_P(EverySampleTest, OpensFromTheMenuBearsAimlessInputAndLeadsBack) {
    Visitor visitor;
    visitor.open(kMenuScene);
    visitor.click(sample.name);
    visitor.step(3);
    ASSERT_TRUE(scenes().isLoaded(sample.name));

    // One cell twice, its surroundings, and a corner that a grid seldom reaches.
    for (const Vec2 at : {Vec2{640, 360}, Vec2{640, 360}, Vec2{720, 300}, Vec2{520, 440}, Vec2{4, 4}}) {
        visitor.clickAt(at);
        visitor.clickAt(at, MouseButton::Right);
    }
    visitor.drag({500, 260}, {760, 440});
    visitor.scroll(2);
    visitor.scroll(-3);
    for (const Key key : {Key::Up, Key::Left, Key::Space, Key::LeftShift, Key::LeftControl}) visitor.tap(key);
    visitor.wait(0.5f);

    visitor.click(kBackButton);
    visitor.step();
    EXPECT_EQ(scenes().loadedNames(), std::vector{std::string(kMenuScene)});
}

INSTANTIATE_TEST_SUITE_P(Samples, EverySampleTest, ::testing::Range(0, countOf(allSamples())),
                         [](const auto& numbered) {
                             std::string name(allSamples()[numbered.param].name);
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
} // namespace samples
