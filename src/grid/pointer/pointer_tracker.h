#pragma once

#include "grid/types.h"

#include <optional>

namespace Mosa {

enum class DragStatus { Idle = 0, CanDrag = 1, Dragging = 2 };

/// Follows the pointer over one grid: it knows what is hovered and what was pressed, moves the highlight and
/// raises the grid's pointer events.
class PointerTracker {
public:
    /// A place on the grid.
    struct Spot {
        int cellIndex = -1;
        RegionId territoryRegion;
        Vec3 localPosition{};
    };

    explicit PointerTracker(Cellmosaic& grid) : grid_(grid) {}

    const Spot& lastOver() const { return over_; }
    /// Where a button last went down. Nothing resets it.
    const Spot& lastClicked() const { return clicked_; }

    /// One frame's hovering, buttons and highlight pulse.
    void step();
    /// Hovers what lies at a grid-local point, or nothing. Returns whether there was a point.
    bool hover(std::optional<Vec3> localHit);

    /// Raises the exit events of what is hovered and forgets it.
    void ClearLastOver();
    /// Forgets the hovered territory without an event.
    void forgetTerritory() { over_.territoryRegion = {}; }

    /// Whether the pointer is on the grid's object or its terrain, as last reported.
    bool mouseIsOver = false;

private:
    bool mayInteract(bool touchStarting);
    bool followsPointer(bool touchStarting, bool pressed) const;
    RegionId territoryRegionAt(Vec2 point) const;
    bool hoverTerritory(Vec2 point);
    bool hoverCell(Vec2 point, bool findsCells);
    void highlightHoveredCell();
    void highlightHoveredTerritory();

    void press(int button);
    void release(int button);
    void drag();

    Cellmosaic& grid_;
    Spot over_;
    Spot clicked_;
    DragStatus dragging_ = DragStatus::Idle;
    bool canInteract_ = false;
};

} // namespace Mosa
