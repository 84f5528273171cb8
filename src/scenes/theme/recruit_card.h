#pragma once

/// The card of a unit that may join the party, as the shop and the rewards show it.

#include "run/recruit_holder.h"

#include <string>

namespace vell {

inline constexpr Vec2 kRecruitCardSize{232, 320};
/// The buy button hangs this far below the card's rectangle.
inline constexpr float kRecruitButtonRoom = 56;

/// A new card in the middle of `parent`. It shows the picture, name, attributes and skills of whomever it
/// holds. Its buy button, named "Buy" + `name`, is hidden and bound to nothing.
Ref<RecruitHolder> addRecruitCard(Ref<Object> parent, const std::string& name);

} // namespace vell
