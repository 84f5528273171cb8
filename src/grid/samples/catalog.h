#pragma once

/// Every sample there is. The menu, `--list` and the tests all read this one list.

#include "grid/samples/frame/sample.h"

#include <span>

namespace samples {

std::span<const Sample> allSamples();
/// Null for a name that no sample has.
const Sample* findSample(std::string_view name);

} // namespace samples
