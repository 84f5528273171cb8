#pragma once

/// How the screens before a run are left.

#include "services/prelude.h"

#include <string>

namespace vell {

/// Covers the screen with the top bar's transition and swaps one scene for another, whose manager uncovers
/// it again.
Routine leaveMenu(std::string menuScene, std::string nextScene);

} // namespace vell
