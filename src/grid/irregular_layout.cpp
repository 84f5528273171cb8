/*
 * Turns settings into cells by way of a Voronoi diagram, which is read from a bake or else
 * computed from sites over some rounds. Each region that has a polygon then becomes a cell. The
 * diagram is kept with its empty regions, so that it can be baked later, and each `createCells`
 * replaces it.
 */
#include "grid/irregular_layout.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "grid/geometry/voronoi_bake.h"
#include "grid/geometry/voronoi_fortune.h"

#include <cmath>

namespace Mosa {
namespace {

using Geom::Point;
using Geom::VoronoiCell;

/// Random sites keep a little way in from the border.
constexpr float kSiteRange = 0.49f;

bool isFinite(engine::Vec2 site) {
    return std::isfinite(site.x) && std::isfinite(site.y);
}

std::vector<Point> chooseSites(const IrregularLayout::Settings& settings) {
    std::vector<Point> sites;
    int passedOver = 0;
    for (const engine::Vec2 given : settings.sites) {
        // Tested first, so bad sites beyond the count are neither used nor reported.
        if (engine::countOf(sites) >= settings.numCells) break;
        if (isFinite(given))
            sites.push_back(Point::from(given));
        else
            ++passedOver;
    }
    if (passedOver > 0)
        engine::logWarning("Voronoi sites that are not finite are passed over: {} of them.", passedOver);
    while (engine::countOf(sites) < settings.numCells) {
        const float x = engine::rng().range(-kSiteRange, kSiteRange);
        const float y = engine::rng().range(-kSiteRange, kSiteRange);
        sites.push_back({x, y});
    }
    return sites;
}

std::vector<VoronoiCell> computeDiagram(const IrregularLayout::Settings& settings) {
    std::vector<Point> sites = chooseSites(settings);
    Geom::VoronoiFortune voronoi;
    for (int round = 1;; ++round) {
        voronoi.AssignData(sites);
        voronoi.DoVoronoi();
        // Leaves before the sites move again: a relaxation of 3 makes three diagrams and two
        // moves, and 0 still makes one diagram.
        if (round >= settings.relaxation) return std::move(voronoi.cells);
        // Relies on cell `i` belonging to site `i`. A coordinate of 0.2 with its centroid at 0.4
        // becomes 0.3.
        for (std::size_t i = 0; i < sites.size(); ++i)
            sites[i] = (sites[i] + voronoi.cells[i].centroid()) / 2;
    }
}

std::vector<VoronoiCell> readOrComputeDiagram(const IrregularLayout::Settings& settings) {
    // A readable bake settles the diagram: count, sites and relaxation no longer matter, but
    // curvature is still applied afterwards.
    if (!settings.bake.empty()) {
        if (auto baked = Geom::VoronoiDeserializeData(settings.bake)) return std::move(*baked);
    }
    return computeDiagram(settings);
}

} // namespace

CellList IrregularLayout::createCells(const Settings& settings) {
    lastComputedVoronoiCells_ = readOrComputeDiagram(settings);
    const int divisions = settings.curvature > 0 ? Geom::Segment::kCurvePieces : 1;

    CellList cells;
    cells.reserve(lastComputedVoronoiCells_.size());
    for (const VoronoiCell& source : lastComputedVoronoiCells_) {
        std::optional<Geom::Polygon> polygon = source.GetPolygon(divisions, settings.curvature);
        if (!polygon) continue;
        auto cell = std::make_unique<Cell>(source.center.vector2());
        // Counts only the cells kept, so indices have no gaps: if only source 4 lacks a polygon,
        // source 5 becomes cell 4.
        cell->index = engine::countOf(cells);
        cell->region.polygon = std::move(*polygon);
        cell->region.segments = source.outline(divisions, settings.curvature);
        cells.push_back(std::move(cell));
    }
    return cells;
}

std::vector<std::uint8_t> IrregularLayout::bake() const {
    return Geom::VoronoiSerializeData(lastComputedVoronoiCells_);
}

} // namespace Mosa
