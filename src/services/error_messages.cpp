/*
 * Shows a refusal as an animated toast. The animator stays disabled between messages, so
 * `showErrorMsg` must enable it before playing, and the end of the animation disables it again.
 */
#include "services/error_messages.h"

#include "engine/animation/animator.h"
#include "services/localization.h"
#include "services/run_data.h"

namespace vell {

void GenericErrorMessages::onRegister() {
    RunData::errorMessages = this;
    // Keeps the toast still until the first message.
    disableAnimator();
    errorMessageText->text.clear();
}

void GenericErrorMessages::showErrorMsg(ErrorRow localizationIndex) {
    errorMsgAnimator->setEnabled(true);
    errorMsgAnimator->play("ShowError");
    RunData::localization->translateText(errorMessageText, static_cast<int>(localizationIndex),
                                         langugeType::ERROR);
}

void GenericErrorMessages::disableAnimator() {
    errorMsgAnimator->setEnabled(false);
}

} // namespace vell
