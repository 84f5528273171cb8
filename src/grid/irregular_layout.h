#pragma once

#include "engine/core/math.h"
#include "grid/cell.h"
#include "grid/geometry/voronoi_cell.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Mosa {

/// Makes the cells of an irregular grid: the Voronoi regions of given or random sites, or those of a bake.
///
/// It draws from the global generator, which the caller seeds. A bake that cannot be read is logged, and
/// the diagram is computed as if there were none. Given sites that are not finite are logged once and
/// passed over, and random ones make up the count.
class IrregularLayout {
public:
    struct Settings {
        int numCells = 0;
        /// How often the diagram is computed; between rounds the sites move towards their cells' middles.
        int relaxation = 1;
        float curvature = 0;
        /// The first sites, in the unit square; the rest are random. One that is not finite is passed over.
        std::span<const engine::Vec2> sites;
        std::span<const std::uint8_t> bake;
    };

    /// The cells have their index, centre, polygon and shared segments, but no neighbours or bounds yet.
    /// A site whose region has no area gets no cell.
    CellList createCells(const Settings& settings);

    /// The diagram of the last `createCells` as bytes for `Settings::bake`; none before the first.
    std::vector<std::uint8_t> bake() const;

private:
    std::vector<Geom::VoronoiCell> lastComputedVoronoiCells_;
};

} // namespace Mosa
