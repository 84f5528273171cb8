/// Feeds any bytes to the reader of baked grids. What it accepts must make cells and survive a second bake.

#include "grid/geometry/voronoi_bake.h"
#include "grid/irregular_layout.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

namespace {

void checkBake(std::span<const std::uint8_t> bytes) {
    if (!Mosa::Geom::VoronoiDeserializeData(bytes)) return;
    Mosa::IrregularLayout layout;
    const std::size_t cellCount = layout.createCells({.bake = bytes}).size();
    const std::vector<std::uint8_t> again = layout.bake();
    if (again.size() != bytes.size() || layout.createCells({.bake = again}).size() != cellCount) std::abort();
    layout.createCells({.curvature = 0.1f, .bake = bytes});
}

/// Random bytes are seldom a bake, so the input is also read as damage to a sound one: pairs of a distance
/// and the byte to put there.
std::vector<std::uint8_t> damagedBake(std::span<const std::uint8_t> damage) {
    static const std::vector<std::uint8_t> sound = [] {
        Mosa::IrregularLayout layout;
        layout.createCells({.numCells = 4});
        return layout.bake();
    }();
    std::vector<std::uint8_t> bytes = sound;
    std::size_t at = 0;
    for (std::size_t i = 0; i + 1 < damage.size(); i += 2) {
        at = (at + damage[i]) % bytes.size();
        bytes[at] = damage[i + 1];
    }
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    checkBake({data, size});
    checkBake(damagedBake({data, size}));
    return 0;
}
