#pragma once

#include "engine/scene/object.h"
#include "grid/types.h"

namespace Mosa {

/// Draws the rectangle that the left button drags on the screen, and reports its corners in grid-local space
/// through the grid's `OnRectangleDrag` and, on release, `OnRectangleSelection`. Escape drops the rectangle.
///
/// Once it exists it answers every press, whatever the grid's settings. Without a grid it does nothing.
class RectangleSelection final : public engine::Component {
public:
    /// Furnishes an empty object with a canvas, the image and a selector.
    static void build(Ref<Object> object);

    /// Where the camera's ray through that point meets the grid's plane; (0, 0) when it does not.
    Vec2 TransformScreenPointToLocalPosition(Vec3 screenPos) const;

    /// Left null, the scene's grid.
    Ref<Cellmosaic> mosa;
    /// An object with an `Image`, under a screen canvas.
    Ref<Object> selectionSquareImage;
    /// Taken before the first frame; left null, a white frame.
    const engine::Sprite* rectangleSprite = nullptr;

    void onStart() override;
    void onUpdate() override;

private:
    void drag(Vec3 pointer);
    void release();
    Vec2 localStart() const { return TransformScreenPointToLocalPosition(screenStartPos_); }
    Vec2 localEnd() const { return TransformScreenPointToLocalPosition(screenEndPos_); }

    Vec3 screenStartPos_{};
    Vec3 screenEndPos_{};
    /// Where the last drag was reported, of this rectangle or an earlier one.
    Vec3 screenLastPos_{};
};

} // namespace Mosa
