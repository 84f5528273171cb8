/*
 * Turns pointer and key input into the hero's target and the showing or hiding of the inventory.
 * Each frame a left press is judged by where it began, and the answer is kept until the next
 * press, so lifting a finger off a window chooses nothing. A choice casts a ray from the main
 * camera, hands the unit it finds to the hero as target and moves the selection arrow above that
 * unit's bars.
 */
#include "combat/input_detection.h"

#include "combat/friendly_manager.h"
#include "combat/players_bars.h"
#include "combat/status_effects.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace vell {
namespace {

constexpr Vec3 kArrowAboveBars{0, 0.5f, 0};

/// A click in a window is not meant for the unit behind it; status icons belong to the stage.
bool isCovered(Vec2 screenPosition) {
    const Ref<Object> element = Canvas::pick(screenPosition);
    return element && !element->get<StatusEffectHolder>();
}

/// A finger chooses as it lifts, since one that stays is reading a tooltip.
bool isChoosing() {
    if (!input().pointerIsFinger()) return input().wasPressed(MouseButton::Left);
    return input().wasReleased(MouseButton::Left) && !pointer().isLongPress();
}

} // namespace

void InputDetection::onUpdate() {
    if (inventory && input().wasPressed(Key::I)) inventory->setActive(!inventory->activeSelf());
    // This must come before the choice below: a mouse chooses in the very frame of its press,
    // while a finger relies on the answer kept from an earlier frame.
    if (input().wasPressed(MouseButton::Left)) isPressOnStage_ = !isCovered(input().pointer());
    if (isPressOnStage_ && isChoosing()) chooseTargetUnderPointer();
}

void InputDetection::chooseTargetUnderPointer() {
    const std::optional<RayHit> hit = raycast(Camera::main()->screenRay(input().pointer()));
    const Ref<Player> unit = hit ? hit->collider->sibling<Player>() : nullptr;
    // The hero is not an `ally`, so he passes this test and can become his own target.
    if (!unit || !unit->isAlive || unit->isConvertedEnemy || unit->ally) return;

    logInfo("no outlines for selected units at the moment");
    RunData::friendMngr->hero()->setTarget(unit->object());
    setSelectionArrow(unit->object());
    logInfo("players target has been changed to {}", unit->object()->name);
}

void InputDetection::setSelectionArrow(Ref<Object> unit) {
    enemySelectionArrow->setPosition(unit->get<PlayersBars>()->getMidpointBarsPos() + kArrowAboveBars);
    enemySelectionArrow->setActive(true);
}

void InputDetection::disableSelectionArrow() {
    enemySelectionArrow->setActive(false);
}

} // namespace vell
