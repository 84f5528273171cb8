#pragma once

#include "services/prelude.h"

namespace vell {

class DmgNumPool;

/// Gives the scene being built its pool of floating texts, on a canvas in the world of `camera`.
Ref<DmgNumPool> buildFloatingTexts(Ref<Camera> camera);

} // namespace vell
