#pragma once

/// The objects behind the game's services, for the scenes that carry them.

#include "engine/ui/button.h"
#include "services/localization.h"

namespace vell {

/// Sound, the text tables and the cursor. They survive every scene load, and a second set removes itself.
void buildPersistentServices(languageSetting language);

struct SettingsWindow {
    /// Hidden at first.
    Ref<Object> window;
    /// Whoever opens the window also closes it: connect this.
    Ref<Button> close;
};

// Each of these makes a canvas of its own in the scene being built.
SettingsWindow buildSettingsWindow();
void buildErrorToast();
void buildTutorialWindow();

} // namespace vell
