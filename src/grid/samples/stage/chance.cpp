/*
 * Turns random draws into colours, directions, times and merges. The draws advance one shared
 * sequence, so adding or reordering them changes what later callers get from the same seed.
 */
#include "grid/samples/stage/chance.h"

#include "engine/core/random.h"

#include <cmath>

namespace samples {

Color randomColor() {
    Color color;
    for (float* channel : {&color.r, &color.g, &color.b}) *channel = rng().value();
    return color;
}

Color randomColorHsv() {
    const float hue = rng().value();
    const float saturation = rng().value();
    const float value = rng().value();
    // A hue of 1/3 gives 2, 6, 4, wrapped to 2, 0, 4; the distances from 3 are 1, 3, 1, and less 1
    // and clamped they make 0, 1, 0, pure green.
    const Vec3 pure = glm::clamp(glm::abs(glm::mod(hue * 6 + Vec3{0, 4, 2}, 6.0f) - 3.0f) - 1.0f, 0.0f, 1.0f);
    const Vec3 mixed = blend(Vec3{1}, pure, saturation) * value;
    return {mixed.x, mixed.y, mixed.z, 1};
}

Vec3 randomUnitVector() {
    // Bands of equal height on a sphere have equal area, so an even z spreads the directions
    // evenly.
    const float z = rng().range(-1.0f, 1.0f);
    const float angle = rng().range(0.0f, 2 * kPi);
    return {Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(1 - z * z), z};
}

float randomFadeTime() {
    return 0.5f + 2.5f * rng().value();
}

void mergeWithRandomNeighbour(Cellmosaic& grid, int cellIndex) {
    const std::span<Cell* const> neighbours = grid.CellGetNeighbours(cellIndex);
    if (neighbours.empty()) return;
    grid.CellMerge(cellIndex, neighbours[rng().range(0, countOf(neighbours))]);
    grid.Redraw();
}

} // namespace samples
