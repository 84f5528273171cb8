#pragma once

/// What the screens before and after a run have in common.

#include "engine/animation/particles.h"
#include "scenes/theme/widgets.h"

#include <functional>

namespace vell {

/// Specks of light that drift upwards through `area` around the middle of `parent`, moved by `offset`.
void addMotes(Ref<Object> parent, Color color, Vec2 area, Vec2 offset = {});

/// A picture that adds its light to what lies behind it.
Ref<Image> light(Ref<Object> parent, std::string_view sprite, const theme::Place& place, Color color);

/// Turns `object` counter-clockwise for ever, once in `period` seconds.
void spin(Ref<Object> object, float period);

/// Fades `object` in over `duration` seconds, beginning `delay` seconds after it is shown, while it slides
/// into place from `from`.
void enterGently(Ref<Object> object, float delay, float duration, Vec2 from = {});

/// The buttons "ChatLink" and "StoreLink", each only when the build has its address.
void addLinkButtons(Ref<Object> parent, const theme::Place& place, std::function<void()> openChat,
                    std::function<void()> openStore);

/// The hero's object, hidden until its scene hands it to the party.
Ref<Object> addHiddenHero();

} // namespace vell
