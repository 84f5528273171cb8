/*
 * Gives each position a random key and sorts the pairs, so for three positions the keys 2, 0, 2
 * yield 1, 0, 2.
 */
#include "tiles/collections.h"

#include <utility>

namespace vell {

std::vector<int> shuffledPositions(int count) {
    std::vector<std::pair<int, int>> keyed;
    keyed.reserve(count);
    for (int position = 0; position < count; ++position) keyed.emplace_back(rng().range(0, count), position);
    std::ranges::sort(keyed);

    std::vector<int> positions;
    positions.reserve(count);
    for (const auto& [key, position] : keyed) positions.push_back(position);
    return positions;
}

} // namespace vell
