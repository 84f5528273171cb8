/*
 * Finds or makes the selector that a grid uses, and runs its rectangle from press to release.
 * Whether the image is active doubles as the state: a press shows it, release or Escape hides it,
 * and while it is hidden onUpdate ignores a held or released button. The corners are kept in
 * screen pixels and converted to grid space when an event is raised.
 */
#include "grid/pointer/rectangle_selection.h"

#include "engine/scene/scenes.h"
#include "engine/storage/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "grid/cellmosaic.h"

namespace Mosa {
namespace {

/// Pixels that the pointer may stray, on either axis, without having moved.
constexpr float kSlack = 5;

bool areApart(Vec3 a, Vec3 b) {
    // Strictly more than the slack: from (0, 0), the point (5, 5) is not apart, but (6, 0) is.
    return std::abs(a.x - b.x) > kSlack || std::abs(a.y - b.y) > kSlack;
}

Ref<RectangleSelection> findSelector() {
    for (const Ref<Object> root : engine::scenes().roots()) {
        if (const auto selector = root->getInChildren<RectangleSelection>()) return selector;
    }
    return nullptr;
}

Ref<RectangleSelection> createSelector(Ref<Cellmosaic> grid) {
    const Ref<Object> made = engine::resources()
                                 .definePrefab("Prefabs/CanvasSelectionRectangle", RectangleSelection::build)
                                 ->instantiate();
    made->name = "Mosa Rectangle Selector";
    const auto selector = made->getInChildren<RectangleSelection>();
    // Set at once, so onStart does not fall back on Cellmosaic::instance() and
    // CheckRectangleSelectionObject sees that the selector belongs to this grid and marks it for
    // disposal.
    selector->mosa = grid;
    return selector;
}

} // namespace

Ref<RectangleSelection> Cellmosaic::rectangleSelection() {
    CheckRectangleSelectionObject();
    return rectangleSelection_;
}

void Cellmosaic::CheckRectangleSelectionObject() {
    if (rectangleSelection_) return;
    // Searching before creating lets several grids share one selector.
    rectangleSelection_ = findSelector();
    if (!rectangleSelection_) rectangleSelection_ = createSelector(this);
    // One that serves another grid, or was placed by the user, outlives this grid.
    if (rectangleSelection_->mosa == this) disposalManager_.MarkForDisposal(rectangleSelection_->object());
}

void RectangleSelection::build(Ref<Object> object) {
    object->add<engine::Canvas>();
    const Ref<Object> image = Object::create("Rectangle", object);
    image->add<engine::Image>();
    // onStart uses the image without a null test, so a selector assembled by hand needs one too.
    object->add<RectangleSelection>()->selectionSquareImage = image;
}

void RectangleSelection::onStart() {
    if (!mosa) mosa = Cellmosaic::instance();
    if (!rectangleSprite) rectangleSprite = engine::resources().sprite("Textures/SelectionRectangle");
    selectionSquareImage->get<engine::Image>()->sprite = rectangleSprite;
    selectionSquareImage->setActive(false);
}

void RectangleSelection::onUpdate() {
    // A copy, since a listener may give the grid another or destroy it.
    const std::shared_ptr<IInputProxy> input = mosa ? mosa->input : nullptr;
    if (!input) return;

    if (input->GetMouseButtonDown(kLeftButton)) {
        // Both corners start equal, so a click without a drag is not apart and release reports
        // nothing.
        screenStartPos_ = screenEndPos_ = input->mousePosition();
        selectionSquareImage->setActive(true);
    }
    if (!selectionSquareImage->activeSelf()) return;
    if (input->GetMouseButtonUp(kLeftButton))
        release();
    else if (input->GetMouseButton(kLeftButton))
        drag(input->mousePosition());
    // The image is tested again because a listener called from drag or release may have destroyed
    // it.
    if (selectionSquareImage && input->GetKeyDown(engine::Key::Escape))
        selectionSquareImage->setActive(false);
}

void RectangleSelection::drag(Vec3 pointer) {
    screenEndPos_ = pointer;
    // The absolute value allows dragging left or down. Dividing turns pixels into canvas units:
    // 300 pixels at a scale factor of 2 give 150.
    selectionSquareImage->setSize(glm::abs(Vec2{screenEndPos_ - screenStartPos_}) /
                                  engine::Canvas::scaleFactor());
    selectionSquareImage->setPosition((screenStartPos_ + screenEndPos_) / 2.0f);
    // The image follows in each call, but the event waits until the pointer is more than the slack
    // away from the last reported place.
    if (!areApart(screenEndPos_, screenLastPos_)) return;
    screenLastPos_ = screenEndPos_;
    mosa->OnRectangleDrag(*mosa, localStart(), localEnd());
}

void RectangleSelection::release() {
    // Hidden before the event, so the image is not touched again after a listener has run.
    selectionSquareImage->setActive(false);
    if (areApart(screenStartPos_, screenEndPos_)) mosa->OnRectangleSelection(*mosa, localStart(), localEnd());
}

Vec2 RectangleSelection::TransformScreenPointToLocalPosition(Vec3 screenPos) const {
    if (!mosa || !mosa->cameraMain) return {};
    // A miss gives the origin, which callers cannot tell from a real hit there.
    return mosa->localHitOnPlane(mosa->cameraMain->screenRay(screenPos)).value_or(Vec3{});
}

} // namespace Mosa
