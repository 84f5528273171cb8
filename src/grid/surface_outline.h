#pragma once

/// Turns a region into the shape that its surface is triangulated from: a cleaned and padded outline that
/// follows the ground, and holes for the territories inside it. Nothing here needs a scene.

#include "engine/core/math.h"
#include "grid/geometry/triangulation.h"

#include <functional>
#include <optional>
#include <span>

namespace Mosa {

class Region;

/// Triangulation points are grid-local plus this on both axes. Those of the outline and the holes then move
/// on by one more millionth each, so that no two rings share a point.
inline constexpr double kTriangulationShift = 2;

/// The terrain as a surface sees it.
struct Ground {
    /// The height under a grid-local point. Empty on a grid without terrain.
    std::function<float(engine::Vec2)> sample;
    /// How far the height may change along one straight piece of an outline.
    float maxRoughness = 0;

    float heightAt(Geom::Point p) const { return sample ? sample(p.vector2()) : 0; }
};

/// Which way padding moves a point.
enum class PaddingStyle {
    /// Away from the middle of the bounds: all cells, and territories of irregular grids.
    Radial,
    BoxTerritory,
    HexagonalTerritory
};

struct OutlineSettings {
    engine::Vec2 gridScale{1, 1};
    engine::Vec2 gridCenter{};
    /// In hundredths of a grid-local unit.
    float padding = 0;
    PaddingStyle paddingStyle = PaddingStyle::Radial;
    Ground ground;
};

/// The region's outline, counter-clockwise. Nothing when it has fewer than three distinct points.
std::optional<Geom::TriangulationPolygon> GetPolygon(const Region& region, const OutlineSettings& settings);

/// Cuts out of `polygon` those of `territoryRegions` that lie inside `region`, as one hole where they
/// touch. True when it made a hole.
bool SubstractInsideTerritories(const Region& region, std::span<Region* const> territoryRegions,
                                const Ground& ground, Geom::TriangulationPolygon& polygon);

} // namespace Mosa
