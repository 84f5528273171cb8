#pragma once

#include "services/prelude.h"

namespace vell {

/// Pans the map's camera while the pointer drags over the map. Enabling it anew forgets a drag in progress.
class TouchDragCamera : public Component {};

} // namespace vell
