#pragma once

/// The two ways in which the engine fails.

#include "engine/core/log.h"

#include <stdexcept>

namespace engine {

/// The game cannot go on: a missing asset, a malformed definition, no display. It reaches `main`, which
/// prints its one line and exits.
struct FatalError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Runs one callback of the game. A slip in it (a null handle followed, an index out of range) is logged
/// as an error and ends only that callback, so that the player keeps the run.
template <class Callback>
void guarded(Callback&& callback) {
    try {
        callback();
    } catch (const std::logic_error& slip) {
        logError("{}", slip.what());
    }
}

} // namespace engine
