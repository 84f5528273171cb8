#pragma once

#include "services/prelude.h"

namespace vell {

/// Slides the map sideways while the pointer rests at an edge of the screen, or A or D is held.
class MapCamera : public Component {
public:
    /// Nothing pushes the camera once it is this far from the middle.
    static constexpr float kReach = 9;

    Ref<engine::Camera> Camera;
    bool canMoveCamera = true;
    /// World units a second, rightwards.
    float cameraVel = 0;

    /// Holds a position to `bounds`, less half the view.
    Vec2 ApplyBounds(float x, float y) const;
    void SetPosition(float x, float y);
    /// Switches the camera off for a moment.
    Routine RefreshCamera();

    void onFixedUpdate() override;
    void onUpdate() override;

private:
    /// The part of the screen's width, in pixels, that is no edge.
    static Rect bounds();

    void HandleMouseInput();
    void setVelToZero() { cameraVel = 0; }
};

} // namespace vell
