#pragma once

#include "services/prelude.h"

namespace vell {

/// Why something was refused: the rows of the errors table.
enum class ErrorRow {
    NeedMoreGold,
    PlaceOneTile,
    CanChooseAnotherCard,
    NoSkillPoints,
    HeroNotUnlocked,
    UseAllStatPoints,
    ChooseAnArtifact,
    ChooseACard,
    CannotKickInCombat,
    NoAllyHere,
    ChooseAHero,
    ArtifactBlocksThis,
    AlreadyHaveRecruit,
};

/// The toast that tells the player why the rules refuse something. A new message replaces the one showing.
class GenericErrorMessages : public Component {
public:
    Ref<Text> errorMessageText;
    /// Has the state "ShowError", which ends by calling `disableAnimator`.
    Ref<Animator> errorMsgAnimator;

    void showErrorMsg(ErrorRow localizationIndex);
    void disableAnimator();

    void onRegister() override;
};

} // namespace vell
