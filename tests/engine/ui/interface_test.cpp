/*
 * Plays pointer, touch and wheel events to canvases filled with squares of 100 x 100, and checks
 * what buttons, drop targets, sliders, scroll views and layouts make of them. Events handed to one
 * `send` can hold a whole click or drag within a frame, while `step` lets frames pass where a
 * layout or a held finger needs them. The helper components leave their traces in a counter or in
 * an object's name, which the tests read afterwards.
 */
#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr event::ButtonChanged kPress{MouseButton::Left, true};
constexpr event::ButtonChanged kRelease{MouseButton::Left, false};

event::PointerMoved to(float x, float y) {
    return {{x, y}};
}

struct Card : Component {
    // Needs a CanvasGroup on the same object. While that still catches the pointer, the dragged
    // card lies under the pointer itself and hides the slot from the drop.
    void onDragBegin(const PointerEvent&) override { sibling<CanvasGroup>()->catchesPointer = false; }
    void onDrag(const PointerEvent& event) override { object()->setPosition({event.position, 0}); }
    void onDragEnd(const PointerEvent&) override { object()->name += " ended"; }
};

struct Slot : Component {
    void onPointerEnter(const PointerEvent&) override { ++hovering; }
    void onPointerExit(const PointerEvent&) override { --hovering; }
    // This and the end of the drag both append to the card's name, so the name records which of
    // the two came first.
    void onDrop(const PointerEvent& event) override { event.dragged->name += " dropped"; }
    // Goes up and down rather than on and off, so a second enter without an exit would show as 2.
    int hovering = 0;
};

class InterfaceTest : public test::EngineTest {
protected:
    InterfaceTest() { canvas->add<Canvas>(); }

    /// 100 x 100, from its bottom left corner.
    static Ref<Object> square(Ref<Object> parent, Vec2 corner) {
        const Ref<Object> object = Object::create("square", parent);
        object->place(anchor::kBottomLeft, corner, {100, 100});
        // Without this the pointer would pass through the image.
        object->add<Image>()->catchesPointer = true;
        return object;
    }

    Ref<Button> countingButton(Ref<Object> object) {
        const Ref<Button> button = object->add<Button>();
        button->clicked.connect([this] { ++clicks; });
        return button;
    }

    Ref<Object> canvas = Object::create("canvas");
    int clicks = 0;
};

TEST_F(InterfaceTest, AClickIsAPressAndAReleaseOnOneUsableButton) {
    const Ref<Button> button = countingButton(square(canvas, {}));
    send({to(50, 50), kPress, kRelease, kPress, kRelease});
    EXPECT_EQ(clicks, 2) << "a double click within one frame";
    // Two halves of a click: pressed inside and released at x = 150, beyond the edge at 100, then
    // pressed outside and released inside. Neither counts.
    send({kPress, to(150, 50), kRelease, kPress, to(50, 50), kRelease});
    button->interactable = false;
    send({kPress, kRelease});
    EXPECT_EQ(clicks, 2);
}

TEST_F(InterfaceTest, ATapClicksButAHeldFingerOnlyHovers) {
    const Ref<Object> object = square(canvas, {});
    const Ref<Slot> slot = object->add<Slot>();
    countingButton(object);
    send({event::Touched{7, {50, 50}, TouchPhase::Began}, event::Touched{7, {50, 50}, TouchPhase::Ended}});
    // A second finger rests for 50 frames. It hovers all that time, and lifting it gives no click,
    // so the count stays at the one from the tap.
    send({event::Touched{8, {50, 50}, TouchPhase::Began}});
    step(50);
    EXPECT_EQ(slot->hovering, 1);
    send({event::Touched{8, {50, 50}, TouchPhase::Ended}});
    step();
    EXPECT_EQ(slot->hovering, 0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(InterfaceTest, EvenTheQuickestDragDropsBeforeItEnds) {
    square(canvas, {300, 0})->add<Slot>();
    const Ref<Object> card = square(canvas, {});
    card->add<CanvasGroup>();
    card->add<Card>();
    countingButton(card);
    // The whole drag lies in one batch and ends at x = 350, inside the slot that covers 300 to
    // 400. The card is a button too, but a drag must not click it.
    send({to(50, 50), kPress, to(350, 50), kRelease});
    EXPECT_EQ(card->name, "square dropped ended");
    EXPECT_EQ(clicks, 0);
}

TEST_F(InterfaceTest, ThePointerMeetsWhatIsOnTopAtAnyScreenSize) {
    const Ref<Camera> camera = Object::create("camera")->add<Camera>();
    camera->object()->setPosition({3, 0, -10});
    const Ref<Object> thing = Object::create("thing");
    thing->add<BoxCollider>(Vec3{100, 100, 0});
    const Ref<Object> worldCanvas = Object::create("in the world");
    worldCanvas->add<Canvas>(99, camera);
    const Ref<Object> behind = square(worldCanvas, {50, 0});
    const Ref<Object> frame = square(canvas, {});
    const Ref<Object> clipped = square(frame, {80, 0});
    frame->add<Clip>();

    // The canvas becomes 1280 wide on 2560 pixels, so one unit is two pixels, and the positions
    // below are pixels.
    display().resize({2560, 1920});
    step();
    EXPECT_EQ(canvas->size(), (Vec2{1280, 960}));
    // x = 150 is unit 75, where the frame covers the square in the world. 190 is unit 95, inside
    // the clipped square that starts at 80. 210 is unit 105: the clipped square is cut off at the
    // frame's edge at 100, so the one behind answers, up to 150. 310 is unit 155, where just the
    // collider is left.
    EXPECT_EQ(Pointer::pick({150, 50}), frame);
    EXPECT_EQ(Pointer::pick({190, 50}), clipped);
    EXPECT_EQ(Pointer::pick({210, 50}), behind);
    EXPECT_EQ(Pointer::pick({310, 50}), thing);
    EXPECT_LT(glm::distance(localToScreen(behind), Vec2{100, 0}), 0.01);
}

TEST_F(InterfaceTest, ASliderFollowsThePointerWithinItsRange) {
    const Ref<Slider> slider = square(canvas, {100, 0})->add<Slider>();
    slider->interactable = true;
    slider->handle = Object::create("handle", slider->object());
    // The slider spans 100 to 200, so 125 is a quarter of the way.
    send({to(125, 50), kPress});
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    // The drag goes on outside the slider, and the value stops at 1 with the handle at the right
    // edge, 200.
    send({to(900, 400), kRelease});
    EXPECT_EQ(slider->value(), 1);
    EXPECT_EQ(slider->handle->position().x, 200);
}

TEST_F(InterfaceTest, AScrollViewOfAGridScrollsByWheelAndDragWithoutClicking) {
    const Ref<ScrollView> view = square(canvas, {})->add<ScrollView>();
    view->content = square(view->object(), {});
    view->content->add<GridLayout>(Vec2{50, 50})->fitHeight = true;
    for (int i = 0; i < 7; ++i) countingButton(square(view->content, {}));
    step(2);
    // Two cells of 50 fit side by side, so seven cells need four rows, 200 high in a view of 100.
    EXPECT_EQ(view->content->size().y, 200);

    send({to(25, 25), kPress, to(25, 55), kRelease});
    EXPECT_FLOAT_EQ(view->offset().y, 30);
    EXPECT_EQ(clicks, 0);
    // The wheel asks for far more than is left, so the offset stops at the end. The seventh cell,
    // alone in the bottom row, then sits in the view's bottom left corner.
    send({event::Scrolled{{0, -9}}});
    EXPECT_EQ(view->content->child(6)->position(), Vec3{});

    // Six cells need three rows, 150 high, which leaves 50 to scroll: the offset has to come back
    // from the old end.
    view->content->child(0)->setActive(false);
    step(2);
    EXPECT_EQ(view->offset().y, 50);
}

TEST_F(InterfaceTest, WhatLeavesALayoutSnapsToTheMiddleOfItsNewParent) {
    const Ref<LineLayout> row = square(canvas, {})->add<LineLayout>();
    const Ref<Object> card = square(row->object(), {});
    step();
    // The new parent covers 300 to 400, so its middle is 350, 50 wherever the row had placed the
    // card.
    card->snapTo(square(canvas, {300, 0}));
    EXPECT_EQ(localToScreen(card), (Vec2{350, 50}));
}

TEST_F(InterfaceTest, NestedLinesHugTheirChildrenWithinOneFrame) {
    const Ref<LineLayout> column = square(canvas, {})->add<LineLayout>(LineLayout::Direction::Column, 10);
    const Ref<LineLayout> row = square(column->object(), {})->add<LineLayout>(LineLayout::Direction::Row, 20);
    column->fitWidth = column->fitHeight = row->fitWidth = true;
    const Ref<Object> below = square(column->object(), {});
    square(row->object(), {});
    const Ref<Object> right = square(row->object(), {});
    step();
    // The row is 100 + 20 + 100 = 220 wide, and the column takes that width over. Its height is
    // 100 + 10 + 100 = 210. The outer size depends on the inner one, yet one step must settle
    // both.
    EXPECT_EQ(column->object()->size(), (Vec2{220, 210}));
    // Centred in the column: (220 - 100) / 2 = 60.
    EXPECT_EQ(below->position(), (Vec3{60, 0, 0}));
    EXPECT_EQ(right->position(), (Vec3{120, 110, 0}));
}

} // namespace
} // namespace engine
