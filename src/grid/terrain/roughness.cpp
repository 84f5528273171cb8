#include "grid/terrain/roughness.h"

namespace Mosa {
namespace {

using Map = engine::SampleMap<float>;

/// A rise of this many times `gridRoughness` between two samples is as rough as ground gets.
constexpr float kRoughestRise = 5;
constexpr float kRiseGuard = 0.00001f;
/// For each unit of `gridRoughness`, the share by which a step may fall short of a block and count as smooth.
constexpr float kSmoothnessSlack = 0.1f;

/// Calls `visit` with the sample and those of its eight neighbours that exist.
template <class Visit>
void forEachAround(const Map& map, int row, int column, Visit visit) {
    for (int y = std::max(row - 1, 0); y <= std::min(row + 1, map.height() - 1); ++y) {
        for (int x = std::max(column - 1, 0); x <= std::min(column + 1, map.width() - 1); ++x)
            visit(map(y, x));
    }
}

float steepestRise(const Map& heights, int blockRow, int blockColumn) {
    const int top = blockRow * TERRAIN_CHUNK_SIZE;
    const int left = blockColumn * TERRAIN_CHUNK_SIZE;
    float rise = 0;
    for (int y = std::max(top, 1); y < std::min(top + TERRAIN_CHUNK_SIZE, heights.height()); ++y) {
        for (int x = std::max(left, 1); x < std::min(left + TERRAIN_CHUNK_SIZE, heights.width()); ++x) {
            const float height = heights(y, x);
            forEachAround(heights, y, x,
                          [&](float other) { rise = std::max(rise, std::abs(other - height)); });
        }
    }
    return rise;
}

/// Gives each block of a smooth run the distance to the run's end.
void joinSmoothRuns(Map& steps, int row, float blockStep, float smoothStep) {
    for (int column = 0; column < steps.width() - 1; ++column) {
        int end = column;
        while (end < steps.width() && steps(row, end) >= smoothStep) ++end;
        for (; column < end; ++column) steps(row, column) = blockStep * static_cast<float>(end - column);
    }
}

Map leastAround(const Map& steps) {
    Map least = steps;
    for (int row = 0; row < steps.height(); ++row) {
        for (int column = 0; column < steps.width(); ++column) {
            float& step = least(row, column);
            forEachAround(steps, row, column, [&](float other) { step = std::min(step, other); });
        }
    }
    return least;
}

} // namespace

Map computeRoughness(const engine::HeightMap& heights, float gridRoughness) {
    if (heights.empty()) return {};
    const float sampleStep = 1.0f / static_cast<float>(heights.width());
    const float blockStep = sampleStep * TERRAIN_CHUNK_SIZE;
    Map steps(std::max(heights.width() / TERRAIN_CHUNK_SIZE, 1),
              std::max(heights.height() / TERRAIN_CHUNK_SIZE, 1));
    for (int row = 0; row < steps.height(); ++row) {
        for (int column = 0; column < steps.width(); ++column) {
            const float rise =
                steepestRise(heights, row, column) / (gridRoughness * kRoughestRise + kRiseGuard);
            steps(row, column) = glm::mix(sampleStep, blockStep, engine::clamp01((1 - rise) / (1 + rise)));
        }
        joinSmoothRuns(steps, row, blockStep, blockStep * (1 - kSmoothnessSlack * gridRoughness));
    }
    return leastAround(steps);
}

} // namespace Mosa
