#pragma once

/// What makes a prize look like one. None of it catches the pointer or holds anything up.

#include "scenes/theme/theme.h"

namespace vell::theme {

/// Makes an object spring into view each time it is shown, `delay` seconds late.
void popInWhenShown(Ref<Object> object, float delay = 0);

/// Slowly turning rays of light around a point of `parent`, counted from its middle.
void rays(Ref<Object> parent, Vec2 offset, float radius, Color color = kGilt);

/// A burst of stars from such a point each time it is shown, and a few more for as long as it stays.
void sparkles(Ref<Object> parent, Vec2 offset, float reach, Color color = kGiltLight);

} // namespace vell::theme
