/*
 * Draws a form with a scaled button, slider and toggle, and checks that clicks reach them where
 * they are shown and that the pointer then counts as over the interface.
 */
#include "engine/input/pointer.h"
#include "grid/samples/frame/visitor.h"
#include "support/error_watch.h"

#include <gtest/gtest.h>

namespace samples {
namespace {

struct Form : GuiComponent {
    void onGui(Gui& gui) override {
        gui.scale = {2, 3};
        clicks += gui.button({10, 20, 100, 30}, "Go");
        gui.slider({10, 60, 200, 30}, "Level", level, 0, 10);
        gui.panel("Settings", [&] { gui.toggle("Lit", lit); });
    }

    int clicks = 0;
    float level = 0;
    bool lit = false;
};

TEST(GuiTest, ControlsLieWhereTheyAreScaledToAndTakeThePointerFromTheScene) {
    const test::ErrorWatch errors;
    Visitor visitor;
    const Ref<Form> form = Object::create("Form")->add<Form>();
    visitor.step(3);
    // Scaling turns the button into 20, 60, 200, 90 from the top; its lower edge at 150 becomes
    // 720 - 150, as find counts y from the bottom.
    EXPECT_EQ(visitor.gui().find("Go"), (Rect{20, 720 - 150, 200, 90}));

    visitor.click("Go");
    EXPECT_TRUE(pointer().isOverInterface());
    visitor.click("Level", 0.75f);
    visitor.click("Lit");
    visitor.clickAt({640, 100});
    EXPECT_FALSE(pointer().isOverInterface());
    EXPECT_EQ(form->clicks, 1);
    EXPECT_NEAR(form->level, 7.5f, 0.3f);
    EXPECT_TRUE(form->lit);
}

} // namespace
} // namespace samples
