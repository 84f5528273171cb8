#pragma once

/// The random choices that several samples make. All draw from the global generator.

#include "grid/samples/stage/stage.h"

namespace samples {

/// Opaque; drawn in the order red, green, blue.
Color randomColor();
/// Opaque; drawn in the order hue, saturation, value, each over its whole range.
Color randomColorHsv();
Vec3 randomUnitVector();
/// From half a second to three.
float randomFadeTime();
/// Merges the cell with any one of its neighbours and redraws. Without one it does nothing.
void mergeWithRandomNeighbour(Cellmosaic& grid, int cellIndex);

} // namespace samples
