#pragma once

/// The fog's demonstration: a scout among walls, with enemies that show only while they are in sight.

#include "grid/samples/frame/sample.h"

namespace samples {

void buildFogSample();
void tourFogSample(Visitor& visitor);

} // namespace samples
