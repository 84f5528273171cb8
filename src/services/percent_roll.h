#pragma once

/// The draw that rules compare with a chance in percent.

#include "engine/core/random.h"

namespace vell {

/// A whole number from 0 to 99.
inline int rollPercent() {
    return engine::rng().range(0, 100);
}

} // namespace vell
