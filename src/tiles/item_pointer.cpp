/// Dragging and hovering a card. Where it may be dropped is for `SlotData` and `ThrowItems` to say.

#include "engine/input/pointer.h"
#include "engine/ui/canvas.h"
#include "services/run_data.h"
#include "services/sound_manager.h"
#include "tiles/executable_skill_tile.h"
#include "tiles/fill.h"
#include "tiles/item.h"
#include "tiles/queue.h"
#include "tiles/shop_spell_tile.h"
#include "tiles/throw_items.h"
#include "tiles/tip.h"

#include <utility>

namespace vell {
namespace {

constexpr float kHoverScale = 1.2f;

} // namespace

Ref<Item> Item::carriedBy(const PointerEvent& event) {
    const Ref<Item> card = event.dragged ? event.dragged->get<Item>() : nullptr;
    return card && card->dragged_ ? card : nullptr;
}

/// While the sweep runs the cards stay put: one moved behind it would miss its play.
bool Item::canBeDragged() const {
    if (!isMovable || isLocked() || !skill || !RunData::queue || RunData::queue->canRun) return false;
    return RunData::fill->slots.at(slot)->itemInSlot.get() == this;
}

void Item::onDragBegin(const PointerEvent&) {
    if (!canBeDragged()) return;
    setDragged(true);
    object()->snapTo(RunData::fill->dragLayer);
    RunData::soundManager->playSfx(pickupSounds);
}

void Item::onDrag(const PointerEvent& event) {
    if (dragged_) object()->setLocalPosition({screenToLocal(object()->parent(), event.position), 0});
}

void Item::onDragEnd(const PointerEvent&) {
    if (!dragged_) return;
    setDragged(false);
    RunData::fill->slots.at(slot)->hold(this);
    RunData::soundManager->playSfx(dropSounds);
}

void Item::setDragged(bool dragged) {
    if (std::exchange(dragged_, dragged) == dragged) return;
    sibling<CanvasGroup>()->catchesPointer = !dragged;
    const bool isCommitted = beenChosen && previousSlotID == kNoSlot;
    RunData::throwItems->turnOn(dragged && isCommitted);
}

void Item::onPointerEnter(const PointerEvent& event) {
    // A tooltip would cover the slots that the dragged thing is looking for.
    if (event.dragged) return;
    if (showTip) {
        openTip();
        object()->setLocalScale(kHoverScale);
    }
    RunData::soundManager->tooltip();
}

void Item::onPointerExit(const PointerEvent&) {
    hideTooltip();
    object()->setLocalScale(1);
}

void Item::openTip() {
    if (!RunData::tip || !skill) return;
    if (RunData::tip->toolTipForSkill) RunData::tip->toolTipForSkill->refInstanceID = object()->identity();
    RunData::tip->Activate(execSkill->definitionInPlay(), nullptr, nullptr, nullptr, confusedTimer > 0);
}

} // namespace vell
