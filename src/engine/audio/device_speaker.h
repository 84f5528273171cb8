#pragma once

#include "engine/audio/speaker.h"

#include <memory>

namespace engine {

/// The machine's sound device, or silence when it has none. There is one at a time.
std::unique_ptr<Speaker> openSpeaker();

} // namespace engine
