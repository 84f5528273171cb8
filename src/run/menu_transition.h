#pragma once

/// The two ways in which the screens before and after a run load scenes.

#include "services/prelude.h"

#include <string>

namespace vell {

/// Adds a scene, unless it is there by then, and waits for it.
Routine loadOverlay(std::string sceneName);

/// Covers the screen with the top bar's transition and swaps one scene for another, whose manager uncovers
/// it again.
Routine leaveMenu(std::string menuScene, std::string nextScene);

} // namespace vell
