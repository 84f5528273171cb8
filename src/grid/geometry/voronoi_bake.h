#pragma once

/// A computed diagram as bytes, to be stored with a grid and read back in place of computing it.
///
/// Little-endian, without a header:
///
///     int32    cell count
///     for each cell:
///       float64  site x, site y
///       int16    entry count
///       for each entry:
///         int32    -1 for a new segment; else the number of an earlier entry, counted over all cells
///         for a new segment:
///           float64  start x, start y, end x, end y
///           uint8    border, deleted

#include "grid/geometry/voronoi_cell.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Mosa::Geom {

/// No bytes for no cells, nor (with a warning) for a cell with more edges than the layout can count.
std::vector<std::uint8_t> VoronoiSerializeData(std::span<const VoronoiCell> cells);

/// Safe on any bytes: what is not a sound bake gives nothing, and a warning that says why.
std::optional<std::vector<VoronoiCell>> VoronoiDeserializeData(std::span<const std::uint8_t> bytes);

} // namespace Mosa::Geom
