/*
 * Drives the rectangle a user drags over the grid, from press to release. The fixture turns
 * selection on, counts drag events and keeps the two corners of the last selection, while
 * `dragFrom` sends a press and a move in one frame and leaves the release to the test. The last
 * tests cover the selector's lifetime, which is tied to the grid that made it and not to one that
 * borrows it.
 */
#include "engine/ui/image.h"
#include "grid/grid_test.h"
#include "grid/pointer/rectangle_selection.h"

namespace Mosa::test {
namespace {

namespace event = engine::event;

constexpr event::ButtonChanged kPress{engine::MouseButton::Left, true};
constexpr event::ButtonChanged kRelease{engine::MouseButton::Left, false};

class RectangleSelectionTest : public GridTest {
protected:
    RectangleSelectionTest() {
        makeGrid(boxes()).object()->setLocalScale(8);
        grid->setEnableRectangleSelection(true);
        grid->OnRectangleDrag.connect([this](Cellmosaic&, Vec2, Vec2) { ++drags; });
        grid->OnRectangleSelection.connect(
            [this](Cellmosaic&, Vec2 start, Vec2 end) { selected = {start, end}; });
        // Taken after selection is turned on, from the selector the grid then has.
        image = grid->rectangleSelection()->selectionSquareImage;
        step();
    }

    void dragFrom(Vec2 start, Vec2 by) {
        // The first move puts the pointer at the start before the button goes down, so the corner
        // is not taken from an older position.
        send({event::PointerMoved{start}, kPress, event::PointerMoved{start + by}});
    }

    Vec2 onScreen(Vec2 local) const { return camera->worldToScreen(grid->GetWorldSpacePosition(local)); }

    Ref<Object> image;
    int drags = 0;
    std::vector<Vec2> selected;
};

TEST_F(RectangleSelectionTest, ShowsTheRectangleAndReportsItsLocalCorners) {
    // The drag runs left and up, so the image's upper right corner combines the start's x with the
    // end's y. The selection keeps the corners in drag order instead of sorting them.
    const Vec2 start{0.25f, -0.25f}, end{-0.125f, 0.375f};
    EXPECT_FALSE(image->isShown());
    dragFrom(onScreen(start), onScreen(end) - onScreen(start));
    EXPECT_TRUE(image->isShown());
    EXPECT_NE(image->get<engine::Image>()->sprite, nullptr);
    EXPECT_LT(glm::distance(Vec2{image->toWorld({image->rect().max(), 0})}, onScreen({start.x, end.y})),
              0.01f);

    // Frames without a pointer event add no drag.
    step(3);
    EXPECT_EQ(drags, 2) << "the press and the move";
    send({kRelease});
    EXPECT_THAT(selected, ElementsAre(IsNear(start), IsNear(end)));
    EXPECT_FALSE(image->isShown());
}

TEST_F(RectangleSelectionTest, NeitherASlipNorAnEscapedRectangleSelects) {
    // The limit is per axis: (5, -5) is about 7.1 pixels long and does not select, while (6, 0)
    // below is shorter and does.
    dragFrom({400, 300}, {5, -5});
    send({kRelease});
    dragFrom({400, 300}, {50, 50});
    // After Escape the later release must not select either.
    send({event::KeyChanged{engine::Key::Escape, true}});
    EXPECT_FALSE(image->isShown());
    send({kRelease});
    EXPECT_THAT(selected, IsEmpty());

    dragFrom({400, 300}, {6, 0});
    send({kRelease});
    EXPECT_EQ(selected.size(), 2u);
}

TEST_F(RectangleSelectionTest, GivesTheOriginForAGridSeenEdgeOnAndGoesWithTheGrid) {
    // Turned edge on, the grid gives a ray from the screen no usable point, and the answer falls
    // back to the origin.
    grid->object()->setRotation(engine::fromEuler({90, 0, 0}));
    for (const float y : {100.0f, 600.0f})
        EXPECT_EQ(grid->rectangleSelection()->TransformScreenPointToLocalPosition({100, y, 0}), Vec2{});
    grid->object()->destroyNow();
    EXPECT_FALSE(Object::find("Mosa Rectangle Selector"));
}

TEST_F(RectangleSelectionTest, AGridThatBorrowsAnotherGridsSelectorLeavesIt) {
    const Ref<Cellmosaic> borrower = Cellmosaic::create(boxes());
    EXPECT_EQ(borrower->rectangleSelection(), grid->rectangleSelection());
    // The selector belongs to `grid`, so destroying the borrower must neither remove it nor change
    // its owner.
    borrower->object()->destroyNow();
    ASSERT_TRUE(Object::find("Mosa Rectangle Selector"));
    EXPECT_EQ(grid->rectangleSelection()->mosa, grid);
}

} // namespace
} // namespace Mosa::test
