#pragma once

/// Preferences that record that something has happened once.

#include "engine/storage/stores.h"

#include <string_view>

namespace vell {

/// Sets a stored flag, and tells whether it was clear.
inline bool raiseFlag(std::string_view key) {
    if (engine::preferences().getInt(key) != 0) return false;
    engine::preferences().setInt(key, 1);
    return true;
}

} // namespace vell
