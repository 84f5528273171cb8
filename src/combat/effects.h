#pragma once

#include "engine/scene/prefab.h"
#include "services/prelude.h"

namespace vell {

/// Shows an effect, which removes itself when it has played. Effects are optional: null shows nothing.
inline void createVFX(const Prefab* effect, Vec3 position) {
    if (effect) effect->instantiateAt(position);
}

} // namespace vell
