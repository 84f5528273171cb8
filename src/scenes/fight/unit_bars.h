#pragma once

#include "services/prelude.h"

namespace vell {

/// Covers a canvas of the fight's camera with the object that makes the units' bars and status icons.
void addBarGenerator(Ref<Object> canvas);

} // namespace vell
