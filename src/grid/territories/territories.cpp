/*
 * Gives the grid its territories and derives their frontiers, regions and outlines. One
 * `CreateTerritories` grows them from the seed, the other reads them off a colour map, and both
 * install the result through `replaceTerritories`. `FindTerritoryFrontiers` has to run before
 * `UpdateTerritoryBoundaries`, which works from the polygons that the first puts into the regions.
 * The map version does not call these two itself but flags the update and calls `Redraw`.
 */
#include "grid/cellmosaic.h"

#include "engine/core/error.h"
#include "engine/core/random.h"
#include "engine/render/texture.h"
#include "grid/territories/territory_regions.h"
#include "grid/territories/territory_seeding.h"

namespace Mosa {
namespace {

// Finds out by trying: a texture that cannot be read throws on the first texel, and the caller
// gets false instead of the exception.
bool isReadable(const engine::Texture& texture) {
    try {
        texture.pixel(0, 0);
        return true;
    } catch (const engine::FatalError&) {
        return false;
    }
}

} // namespace

void Cellmosaic::CreateTerritories() {
    // Each territory needs a seed cell and a colour of its own, so 20 territories asked of 12
    // cells become 12.
    settings_.numTerritories =
        std::clamp(numTerritories(), 0, std::min(cellCount(), engine::countOf(factoryColors_)));
    // Reseeding right before the growth makes the same seed and cells give the same territories.
    engine::rng().reseed(seed());
    replaceTerritories(growTerritories(cells, std::span(factoryColors_).first(numTerritories())));
    FindTerritoryFrontiers();
    UpdateTerritoryBoundaries();
}

void Cellmosaic::CreateTerritories(const TexturePtr& texture, Color neutral, bool /*hideNeutralCells*/) {
    // A pending rebuild of the grid goes first, since the map is laid over the cells as they are
    // now.
    if (pending_.needGenerateMap) CheckGridChanges();
    if (!texture || cells.empty()) return;
    if (!isReadable(*texture))
        return engine::logInfo("Texture used to create territories is not readable. Check import settings.");

    TerritoryList mapped = territoriesFromColorMap(cells, *texture, neutral);
    pending_.needUpdateTerritories = true;
    if (mapped.empty()) return;

    for (int index = 0; index < engine::countOf(mapped); ++index) {
        Territory& territory = *mapped[index];
        // The mean centre of a bent territory, such as a U, can fall into a cell of another one.
        // The centre of its own first cell then takes its place.
        const Cell* middle = GetCellAtLocalPoint(GetScaledVector(territory.center));
        if (middle && middle->territoryIndex != index) territory.center = territory.cells.front()->center;
    }
    settings_.numTerritories = engine::countOf(mapped);
    settings_.showTerritories = true;
    pending_.requestRedraw(RedrawType::Full);
    replaceTerritories(std::move(mapped));
    announceChange();
    Redraw();
}

void Cellmosaic::replaceTerritories(TerritoryList replacements) {
    DestroyTerritorySurfaces();
    DestroyTerritoryLayer();
    territoryMeshes_.clear();
    territories = std::move(replacements);
    for (const auto& territory : territories) territory->isDirty = pending_.isIncremental();
    territoryFrontiers_.clear();
    // The lookup holds raw pointers to the territories and regions that the assignment above
    // destroyed.
    territoryLookup_.invalidate();
    pending_.recreateTerritories = false;
}

void Cellmosaic::FindTerritoryFrontiers() {
    territoryFrontiers_ = findFrontiers(cells, territories);

    std::vector<Geom::Connector> connectors(territories.size());
    const auto connect = [&](int territoryIndex, const Geom::Segment& edge) {
        if (territoryIndex >= 0 && needsOutline(*territories[territoryIndex]))
            connectors[territoryIndex].Add(edge);
    };
    for (const Frontier& frontier : territoryFrontiers_) {
        const Geom::Segment& edge = *frontier.segment;
        connect(edge.disputingTerritory2Index, edge);
        // An inner edge between territories 2 and 5 goes to both connectors, so that each can
        // close its outline; a border edge goes to one alone. `connect` drops negative indices.
        if (!edge.border) connect(edge.disputingTerritory1Index, edge);
    }

    for (std::size_t index = 0; index < territories.size(); ++index) {
        if (needsOutline(*territories[index]))
            reshapeRegions(*territories[index], outerContours(connectors[index]));
    }
    territoryLookup_.invalidate();
}

void Cellmosaic::UpdateTerritoryBoundaries() {
    for (const auto& territory : territories) {
        if (!needsOutline(*territory)) continue;
        territory->scaledCenter = GetScaledVector(territory->center);
        for (const auto& region : territory->regions) {
            // The outline goes first, because the cells are then tested against the region that it
            // describes.
            updateOutline(*region, gridCenter(), gridScale());
            ComputeTerritoryRegionCells(*territory, *region);
        }
    }
    // New outlines change the bounds by which the lookup sorts, so it must be rebuilt before the
    // sort indices are taken from it.
    territoryLookup_.invalidate();
    updateSortIndices(territoryLookup_.sortedTerritoriesRegions());
}

} // namespace Mosa
