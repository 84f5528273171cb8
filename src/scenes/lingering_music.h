#pragma once

/// The last world's map starts no music and keeps whatever is playing. So every scene that can lead onto it
/// plays that world's piece in place of its own.

#include "services/prelude.h"

#include <string_view>

namespace vell {

/// The piece for a scene or window that the map follows: `usual`, unless that map is the last world's.
const Sound* lingeringMusic(std::string_view usual);

} // namespace vell
