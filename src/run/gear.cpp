/*
 * Moves gear by dragging: it leaves its slot for the drag layer, follows the pointer, and on
 * release snaps to `originalParent`. A slot that accepts it changes that home through `moveTo`;
 * otherwise the old home still stands.
 */
#include "run/gear.h"

#include "engine/input/pointer.h"
#include "engine/ui/canvas.h"
#include "run/player_inventory.h"
#include "run/top_bar.h"
#include "run/top_bar_unit_info_holder.h"
#include "services/sound_manager.h"
#include "tiles/tip.h"

namespace vell {
namespace {

constexpr float kDragDepth = -10;

} // namespace

void Gear::moveTo(Ref<Object> slot) {
    originalParent = slot;
    object()->snapTo(slot);
}

void Gear::onStart() {
    // A home given by `moveTo` before the start is kept.
    if (!originalParent) originalParent = object()->parent();
}

void Gear::onDragBegin(const PointerEvent&) {
    if (!isMovable) return;
    dragged_ = true;
    object()->setParent(RunData::playerInv->dragLayer);
    RunData::soundManager->playSingleSfx(pickUpGear);
    // Lets the pointer reach the slot beneath the dragged gear.
    sibling<CanvasGroup>()->catchesPointer = false;
}

void Gear::onDrag(const PointerEvent& event) {
    if (dragged_) object()->setLocalPosition({screenToLocal(object()->parent(), event.position), kDragDepth});
}

void Gear::onDragEnd(const PointerEvent&) {
    // Tests `dragged_` rather than `isMovable`, so a drag under way still finishes if the gear is
    // made immovable meanwhile.
    if (!dragged_) return;
    dragged_ = false;
    moveTo(originalParent);
    RunData::soundManager->playSingleSfx(dropGear);
    sibling<CanvasGroup>()->catchesPointer = true;
    RunData::topBar->getUnitBars()->updateBars();
}

void Gear::onPointerEnter(const PointerEvent&) {
    if (RunData::tip) RunData::tip->Activate(nullptr, this, nullptr, nullptr);
    RunData::soundManager->tooltip();
}

void Gear::onPointerExit(const PointerEvent&) {
    logInfo("exiting gear tip");
    hideTooltip();
}

} // namespace vell
