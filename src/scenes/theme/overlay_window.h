#pragma once

/// The windows that open over a scene and over one another: the inventory, the cards and the skill tree.
/// Whichever was opened or raised last lies on top. Each has a canvas of its own.

#include "scenes/theme/theme.h"

namespace vell::theme {

enum class Overlay { Inventory, Cards, SkillTree };

/// Makes `window`, which lies under a canvas, come to the top each time it is shown.
void stackWhenShown(Ref<Object> window, Overlay kind);

/// Brings a window that is open behind another to the top. Returns false when it is closed or already there.
bool raiseIfCovered(Overlay kind);

} // namespace vell::theme
