#pragma once

#include "services/prelude.h"

namespace vell {

/// The side of a card, in design pixels.
inline constexpr float kCardSize = 76;

/// Furnishes a card: the template `Item::kCardTemplate`.
void buildCard(Ref<Object> card);

} // namespace vell
