/*
 * Turns the input of one frame into hover changes, highlights and grid events. step first asks
 * whether the grid may react at all, then hover brings over_ up to date, and after that at most
 * one of press, release and drag acts on it. press copies over_ into clicked_, against which
 * release recognises clicks and drag measures movement. dragging_ goes from Idle to CanDrag on a
 * press over a cell, to Dragging on the first real movement, and back to Idle when that drag is
 * released.
 */
#include "grid/pointer/pointer_tracker.h"

#include "grid/cellmosaic.h"

#include <algorithm>
#include <utility>

namespace Mosa {
namespace {

// Compared with a squared length: 1e-5 squared is 1e-10, so moves shorter than 0.00001 grid-local
// units do not count.
constexpr float kLeastDragSqr = 1e-10f;

} // namespace

void PointerTracker::step() {
    // Whoever took the proxy away wants the pointer ignored, not a crash.
    if (!grid_.input) return;
    const IInputProxy& input = *grid_.input;
    // The count is checked first, so a proxy is not asked about a touch that does not exist.
    const bool touchStarting = input.touchCount() > 0 && input.IsTouchStarting(0);
    if (!mayInteract(touchStarting)) return;

    const bool leftChanged = input.GetMouseButtonDown(kLeftButton) || input.GetMouseButtonUp(kLeftButton);
    // Falls back to the right button even when neither changed, which does no harm because the
    // value is used only on a press or release.
    const int button = leftChanged ? kLeftButton : kRightButton;
    const bool pressed = input.GetMouseButtonDown(kLeftButton) || input.GetMouseButtonDown(kRightButton);
    const bool released = input.GetMouseButtonUp(kLeftButton) || input.GetMouseButtonUp(kRightButton);
    const bool held = input.GetMouseButton(kLeftButton);

    // Has to precede the buttons, since press and release take their cell and territory from
    // over_.
    if (followsPointer(touchStarting, pressed)) hover(grid_.GetLocalHitFromMousePos());
    if (pressed)
        press(button);
    else if (released)
        release(button);
    else if (held)
        drag();
    // Reached also in frames that skip hovering, but not in those that mayInteract turned away.
    grid_.highlight_.UpdateHighlightFade();
}

bool PointerTracker::mayInteract(bool touchStarting) {
    if (!grid_.respectOtherUI()) return true;
    // A finger that has been on the interface stays the interface's until it is lifted.
    if (!canInteract_ && grid_.input->touchSupported() && !touchStarting) return false;
    // Remembered for the next frame: with touch, a false stays until a new touch starts, while a
    // mouse is asked about afresh.
    canInteract_ = !grid_.input->IsPointerOverUI();
    if (!canInteract_) grid_.HideHighlightedRegions();
    return canInteract_;
}

bool PointerTracker::followsPointer(bool touchStarting, bool pressed) const {
    const IInputProxy& input = *grid_.input;
    // CanDrag counts too. Without it, over_ would stay at the pressed point while the button is
    // held, and drag would never see the movement that starts a drag.
    const bool followsWhileHeld = grid_.allowHighlightWhileDragging() || dragging_ != DragStatus::Idle;
    // A second finger stops the following, because the count must be exactly 1 unless touch 0 has
    // just begun.
    if (input.touchSupported()) return touchStarting || (input.touchCount() == 1 && followsWhileHeld);
    // The mouse may have moved in the very frame of a press.
    return pressed || !input.GetMouseButton(kLeftButton) || followsWhileHeld;
}

// Without a hit the stored position becomes the origin and the exits are raised. With one, the
// territory is settled before the cell, because hoverCell narrows its search by the territory just
// found.
bool PointerTracker::hover(std::optional<Vec3> localHit) {
    over_.localPosition = localHit.value_or(Vec3{});
    if (!localHit) {
        ClearLastOver();
        grid_.HideHighlightedRegions();
        return false;
    }

    const HIGHLIGHT_MODE mode = grid_.highlightMode();
    const bool territoryChanged = hoverTerritory(*localHit);
    // Called in the other modes as well, with the search off, so that a cell hovered before the
    // mode changed still gets its exit event.
    const bool cellChanged = hoverCell(*localHit, mode == HIGHLIGHT_MODE::Cells);
    if (mode == HIGHLIGHT_MODE::Cells && cellChanged) highlightHoveredCell();
    if (mode == HIGHLIGHT_MODE::Territories && territoryChanged) highlightHoveredTerritory();
    return true;
}

// The events use local copies, so a listener that reads lastOver() already finds no cell and no
// territory there. The local position is kept.
void PointerTracker::ClearLastOver() {
    // Forgotten first, so that a listener which causes another clearing hears of the exit only once.
    const int territory = std::exchange(over_.territoryRegion, {}).territory;
    const int cell = std::exchange(over_.cellIndex, -1);
    if (territory >= 0) grid_.OnTerritoryExit(grid_, territory);
    if (cell >= 0) grid_.OnCellExit(grid_, cell);
}

RegionId PointerTracker::territoryRegionAt(Vec2 point) const {
    // Smallest first, so an enclave wins over the region around it.
    for (const Region* region : grid_.territoryLookup_.sortedTerritoriesRegions()) {
        if (!region->Contains(point.x, point.y)) continue;
        const int index = grid_.territoryLookup_.indexOf(region->entity);
        const Territory* territory = grid_.territoryAt(index);
        // A hidden or empty territory does not end the search, so a larger region around it can
        // still be found.
        if (!territory || !territory->visible() || territory->cells.empty()) continue;
        // The regions are owned through unique_ptr, hence the projection to raw pointers. The
        // distance from the start is the region's index: the third one gives 2.
        const auto found = std::ranges::find(territory->regions, region, &std::unique_ptr<Region>::get);
        return {index, static_cast<int>(found - territory->regions.begin())};
    }
    return {};
}

bool PointerTracker::hoverTerritory(Vec2 point) {
    const RegionId found = territoryRegionAt(point);
    // The region is compared as well: going from region 0 to region 1 of territory 2 raises exit
    // and enter for territory 2 itself, not just for its regions.
    if (found == over_.territoryRegion) return false;
    if (const RegionId left = std::exchange(over_.territoryRegion, {}); left.territory >= 0) {
        grid_.OnTerritoryExit(grid_, left.territory);
        grid_.OnTerritoryRegionExit(grid_, left.territory, left.region);
    }
    if (found.territory >= 0) {
        grid_.OnTerritoryEnter(grid_, found.territory);
        grid_.OnTerritoryRegionEnter(grid_, found.territory, found.region);
    }
    // Stored after the enter events, so during them lastOver() does not name the new territory
    // yet.
    over_.territoryRegion = found;
    return true;
}

bool PointerTracker::hoverCell(Vec2 point, bool findsCells) {
    const Cell* last = grid_.cellAt(over_.cellIndex);
    // A point still inside the last cell ends here, without a search or an event.
    if (last && last->region.Contains(point.x, point.y)) return false;
    if (const int left = std::exchange(over_.cellIndex, -1); left >= 0) grid_.OnCellExit(grid_, left);
    const int found =
        findsCells ? grid_.CellGetIndex(grid_.GetCellAtLocalPoint(point, over_.territoryRegion.territory))
                   : -1;
    if (found >= 0) grid_.OnCellEnter(grid_, found);
    over_.cellIndex = found;
    return true;
}

void PointerTracker::highlightHoveredCell() {
    // A hidden cell is passed on as -1, unless the grid lets hidden cells be highlighted.
    const bool isShown = grid_.cellHighlightNonVisible() || grid_.CellIsVisible(over_.cellIndex);
    grid_.highlight_.HighlightCellRegion(isShown ? over_.cellIndex : -1);
}

void PointerTracker::highlightHoveredTerritory() {
    const Territory* territory = grid_.territoryAt(over_.territoryRegion.territory);
    grid_.highlight_.HighlightTerritoryRegion(territory && territory->visible() ? over_.territoryRegion
                                                                                : RegionId{});
}

void PointerTracker::press(int button) {
    // Copied before the events, so their listeners find this press in lastClicked().
    clicked_ = over_;
    // A reference, unlike the copy in release: if a listener clears the hover, the remaining press
    // events are skipped.
    const RegionId& at = over_.territoryRegion;
    if (at.territory >= 0) grid_.OnTerritoryMouseDown(grid_, at.territory, button);
    if (at.territory >= 0) grid_.OnTerritoryRegionMouseDown(grid_, at.territory, at.region, button);
    if (over_.cellIndex >= 0) grid_.OnCellMouseDown(grid_, over_.cellIndex, button);
    // Judged by clicked_, because a listener may have changed over_ by now.
    dragging_ = clicked_.cellIndex >= 0 ? DragStatus::CanDrag : DragStatus::Idle;
}

void PointerTracker::release(int button) {
    // A copy: a listener that redraws clears what is hovered, and the later events must still name it.
    const Spot at = over_;
    if (const auto [territory, region] = at.territoryRegion; territory >= 0) {
        // Pressed in region 0 and released in region 1 of territory 2, this is a click on the
        // territory but not on a region. Clicks come before the matching mouse-up events.
        if (territory == clicked_.territoryRegion.territory) grid_.OnTerritoryClick(grid_, territory, button);
        if (at.territoryRegion == clicked_.territoryRegion)
            grid_.OnTerritoryRegionClick(grid_, territory, region, button);
        grid_.OnTerritoryMouseUp(grid_, territory, button);
        grid_.OnTerritoryRegionMouseUp(grid_, territory, region, button);
    }
    if (at.cellIndex >= 0) {
        if (at.cellIndex == clicked_.cellIndex) grid_.OnCellClick(grid_, at.cellIndex, button);
        grid_.OnCellMouseUp(grid_, at.cellIndex, button);
    }
    if (dragging_ == DragStatus::Dragging) {
        dragging_ = DragStatus::Idle;
        // Names the cell where the drag began and the one under the pointer, which is -1 when it
        // ended off the cells.
        grid_.OnCellDragEnd(grid_, clicked_.cellIndex, at.cellIndex);
    }
}

void PointerTracker::drag() {
    // Measured from the press, not from the previous frame, so holding still away from that point
    // keeps raising OnCellDrag.
    const Vec3 moved = over_.localPosition - clicked_.localPosition;
    if (glm::dot(moved, moved) < kLeastDragSqr) return;
    // The first frame past the threshold raises the start alone; OnCellDrag follows from the next
    // one.
    if (dragging_ == DragStatus::CanDrag) {
        dragging_ = DragStatus::Dragging;
        grid_.OnCellDragStart(grid_, clicked_.cellIndex);
    } else if (dragging_ == DragStatus::Dragging) {
        grid_.OnCellDrag(grid_, clicked_.cellIndex, over_.cellIndex);
    }
}

} // namespace Mosa
