#pragma once

#include "services/prelude.h"

namespace vell {

class GridClickDetector;

namespace map {

/// The map's fog of war, hidden. Once shown it clears around the hero, or around the cells that the hero may
/// start on, and hides those children of `places` that the pointer could rest on.
Ref<Object> buildFog(Ref<GridClickDetector> controller, Ref<Object> places);

} // namespace map
} // namespace vell
