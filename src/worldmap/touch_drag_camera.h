#pragma once

#include "services/prelude.h"

namespace vell {

/// Pans the `MapCamera` of its object sideways while the pointer is dragged over the map.
class TouchDragCamera : public Component {
public:
    /// A drag never takes the camera further than this from the middle.
    float reach = 0;

    /// Whether the last press has turned into a drag.
    bool wasDragged() const { return dragging_; }

    void onEnable() override { held_ = dragging_ = false; }
    void onUpdate() override;

private:
    Vec2 pressPosition_{};
    bool held_ = false;
    bool dragging_ = false;
};

} // namespace vell
