/*
 * Builds the curtain and the animator states that move it. "LoadInScene" fades it in and blocks
 * the pointer, "LoadFinished" fades it out and then passes to "Open", the resting state. All poses
 * work through one `CanvasGroup`, so the pictures fade together.
 */
#include "engine/animation/animator.h"
#include "engine/animation/easing.h"
#include "scenes/theme/widgets.h"
#include "scenes/top_bar/top_bar_parts.h"

namespace vell {
namespace {

using namespace theme;

// Shorter than the whole transition, so the curtain is fully closed for the last fifth of it.
constexpr float kCoverTime = TopBar::kTransitionTime * 0.8f;
constexpr float kRevealTime = 0.45f;

} // namespace

void buildSceneTransition(Ref<TopBar> topBar) {
    const Ref<Object> curtain =
        shade(canvas("TransitionCanvas", order::kTransition), "SceneTransition", 1)->object();
    picture(curtain, "UI/glow", sized(420, 420), kGilt.withAlpha(0.22f));
    const Ref<Object> emblem =
        picture(curtain, "Icons/compass", {anchor::kCenter, {0, 10}, {110, 110}})->object();
    picture(curtain, "UI/divider", {anchor::kCenter, {0, -72}, {320, 12}});
    const Ref<CanvasGroup> veil = curtain->add<CanvasGroup>();

    const auto cover = [veil, emblem](float t) {
        veil->alpha = ease::inOut(t);
        veil->catchesPointer = true;
        emblem->setLocalRotation(fromEuler({0, 0, 90 * (1 - ease::out(t))}));
    };
    // A scene may ask for the reveal although nothing has covered it.
    const auto reveal = [veil](float t) {
        // Taking the minimum means a reveal can only lower alpha: a curtain already at 0 stays
        // there instead of flashing up.
        veil->alpha = std::min(veil->alpha, 1 - ease::inOut(t));
        veil->catchesPointer = false;
    };
    const Ref<Animator> animator = curtain->add<Animator>();
    // Has no duration and ignores its time, applying the end of the reveal at once.
    animator->addState({.name = "Open", .duration = 0, .pose = [reveal](float) { reveal(1); }});
    animator->addState({.name = "LoadInScene", .duration = kCoverTime, .pose = cover});
    animator->addState({.name = "LoadFinished", .duration = kRevealTime, .pose = reveal, .next = "Open"});
    topBar->sceneTransition = curtain;
}

} // namespace vell
