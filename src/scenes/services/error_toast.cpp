/*
 * Builds the error toast, a frame below the top bar that stays clear until its "ShowError" state
 * plays. GenericErrorMessages holds the text and the Animator; the state's pose does the fading
 * and scaling, and its events do the work at both ends.
 */
#include "scenes/services/services.h"

#include "engine/animation/animator.h"
#include "engine/animation/easing.h"
#include "scenes/theme/widgets.h"
#include "services/error_messages.h"
#include "services/run_data.h"
#include "services/sound_manager.h"

namespace vell {
namespace {

using namespace theme;

constexpr float kShowTime = 2.8f;
constexpr Vec2 kPadding{36, 16};

} // namespace

void buildErrorToast() {
    const Ref<Object> root = canvas("ErrorCanvas", order::kToast);
    const Ref<Object> toast =
        picture(root, "UI/tip_frame", {anchor::kTop, {0, -kTopBarHeight - 12}})->object();
    picture(toast, "UI/beacon", filling(Insets::all(-6)), kBad);
    const Ref<CanvasGroup> group = toast->add<CanvasGroup>();
    group->alpha = 0;
    const Ref<Text> text = label(toast, Type::Number, {}, filling());
    text->fontSize = 22;

    const Ref<GenericErrorMessages> messages = root->add<GenericErrorMessages>();
    messages->errorMessageText = text;
    messages->errorMsgAnimator = toast->add<Animator>();
    messages->errorMsgAnimator->addState({.name = "Hidden"});
    messages->errorMsgAnimator->addState({
        .name = "ShowError",
        .duration = kShowTime,
        .pose =
            [=](float t) {
                // Over 2.8 seconds, the toast grows for 0.14 and fades in for 0.11, then fades out
                // from 2.46 on. At t = 0.94 the alpha is 1 - 0.5 = 0.5.
                toast->setLocalScale(blend(0.8f, 1.0f, ease::out(ease::between(t, 0, 0.05f))));
                group->alpha = ease::between(t, 0, 0.04f) - ease::between(t, 0.88f, 1);
            },
        .events = {{0,
                    [=, sound = resources().sound("Interface/error")] {
                        // Fitted at the start of each showing because messages differ in length,
                        // so the text must be set before the state plays. A text of 200 by 28
                        // gives 272 by 60.
                        toast->setSize(text->preferredSize() + 2.0f * kPadding);
                        RunData::soundManager->playSingleSfx(sound);
                    }},
                   {1, [messages] { messages->disableAnimator(); }}},
    });
}

} // namespace vell
