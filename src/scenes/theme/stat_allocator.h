#pragma once

/// The four attributes with their buttons, as hero selection and the level-up window both show them.

#include "run/level_up_character.h"
#include "scenes/theme/widgets.h"

namespace vell {

inline constexpr Vec2 kStatAllocatorSize{420, 300};

/// It has no frame of its own, and opens whenever it is shown, so `parent` must be hidden at first. Its
/// buttons are named "RaiseStrength", "LowerStrength", "RaiseAgility" and so on.
Ref<LevelUpCharacter> addStatAllocator(Ref<Object> parent,
                                       const theme::Place& place = {.size = kStatAllocatorSize});

/// A round button with a plus for a positive `step`, and otherwise a minus.
Ref<Button> stepButton(Ref<Object> parent, std::string name, int step, const theme::Place& place);

} // namespace vell
