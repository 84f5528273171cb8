/*
 * Drives small visual effects from the enable and update callbacks: windows that fade and grow,
 * buttons that play a press animation, spinning objects and objects that destroy themselves after
 * a while. Gradual changes are scaled by the frame time, so their speeds hold per second at
 * different frame rates.
 */
#include "services/ui_behaviours.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace vell {
namespace {

constexpr float kStartScale = 0.5f;
constexpr float kDegreesPerSecond = 100;

} // namespace

void UIWindowFadeIn::onEnable() {
    cGroup = sibling<CanvasGroup>();
    if (cGroup) cGroup->alpha = 0;
    if (scaleAnim) object()->setLocalScale({kStartScale, kStartScale, 0});
}

void UIWindowFadeIn::onUpdate() {
    if (cGroup) cGroup->alpha = std::min(1.0f, cGroup->alpha + fadeMultiplier * deltaTime());
    const float scale = object()->localScale().x;
    // Both axes grow together, so x stands for the whole scale. At a multiplier of 1, growing from
    // 0.5 to 1 takes half a second.
    if (!scaleAnim || scale >= 1) return;
    const float grown = std::min(1.0f, scale + scaleMultiplier * deltaTime());
    object()->setLocalScale({grown, grown, 0});
}

void SimpleUIButton::onEnable() {
    sibling<Animator>()->setEnabled(false);
}

void SimpleUIButton::clickStartQueue() {
    object()->getInChildren<Button>()->interactable = false;
    play("UIStartQueue");
}

void SimpleUIButton::play(std::string_view state) {
    const Ref<Animator> animator = sibling<Animator>();
    // `onEnable` left the animator off, so it has to be switched on before it can play.
    animator->setEnabled(true);
    animator->reset();
    animator->play(state);
}

void Rotate::onUpdate() {
    // The angle adds up in the field instead of being read back from the rotation, because one
    // rotation can have several Euler forms. A full turn takes 3.6 seconds.
    angle.y += kDegreesPerSecond * deltaTime();
    object()->setRotation(fromEuler(angle));
}

void TimedDestroy::onUpdate() {
    secondsTillDestory -= deltaTime();
    if (secondsTillDestory <= 0) object()->destroy();
}

} // namespace vell
