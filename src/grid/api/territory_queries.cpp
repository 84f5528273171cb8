/*
 * Looks up territories and reports their position, outline, neighbours and cells. An unknown
 * territory or region gives -1, null, zero or an empty result, or leaves the caller's list alone.
 * Results that are spans view the stored lists, while vectors are copies that the caller may keep.
 * The cells of one region are worked out on demand, which is why those calls are not const, and
 * the frontier cells are built on top of the member lists.
 */
#include "grid/cellmosaic.h"

#include "grid/territories/territory_regions.h"

#include <unordered_set>

namespace Mosa {

// A pointer takes precedence over an index. It is resolved through the lookup that creating and
// destroying territories invalidate, while an index is only checked for range.
int Cellmosaic::TerritoryGetIndex(TerritoryId territory) const {
    if (territory.territory) return territoryLookup_.indexOf(territory.territory);
    return ValidTerritoryIndex(territory.index) ? territory.index : -1;
}

Territory* Cellmosaic::TerritoryGetAtPosition(Vec3 position, bool worldSpace) const {
    return GetTerritoryAtPoint(position, worldSpace);
}

Territory* Cellmosaic::TerritoryGetAtPosition(Vec2 localPosition) const {
    return GetTerritoryAtPoint({localPosition, 0}, false);
}

Vec3 Cellmosaic::TerritoryGetPosition(int territoryIndex) const {
    const Territory* territory = territoryAt(territoryIndex);
    return territory ? GetWorldSpacePosition(territory->scaledCenter) : Vec3{};
}

Vec3 Cellmosaic::TerritoryGetCentroid(int territoryIndex) const {
    const Territory* territory = territoryAt(territoryIndex);
    return territory ? GetWorldSpacePosition(territory->GetCentroid()) : Vec3{};
}

Bounds Cellmosaic::TerritoryGetRectWorldSpace(int territoryIndex, int regionIndex) const {
    const Region* region = regionAt({territoryIndex, regionIndex});
    if (!region) return {};
    return {GetWorldSpacePosition(region->rect2D.min()), GetWorldSpacePosition(region->rect2D.max())};
}

// An unknown region has an empty outline and so counts 0 vertices.
int Cellmosaic::TerritoryGetVertexCount(int territoryIndex, int regionIndex) const {
    return engine::countOf(TerritoryGetFrontier(territoryIndex, regionIndex));
}

Vec3 Cellmosaic::TerritoryGetVertexPosition(int territoryIndex, int vertexIndex, int regionIndex) const {
    const std::span<const Vec2> outline = TerritoryGetFrontier(territoryIndex, regionIndex);
    const bool exists = vertexIndex >= 0 && vertexIndex < engine::countOf(outline);
    return exists ? GetWorldSpacePosition(outline[vertexIndex]) : Vec3{};
}

// The span views the region's own points, so it must not outlive the region or a change to its
// outline.
std::span<const Vec2> Cellmosaic::TerritoryGetFrontier(int territoryIndex, int regionIndex) const {
    const Region* region = regionAt({territoryIndex, regionIndex});
    return region ? region->points : std::span<const Vec2>{};
}

std::span<Territory* const> Cellmosaic::TerritoryGetNeighbours(int territoryIndex) const {
    const Territory* territory = territoryAt(territoryIndex);
    return territory ? territory->neighbours : std::span<Territory* const>{};
}

int Cellmosaic::TerritoryGetNeighbours(int territoryIndex, std::vector<Territory*>& neighbours) const {
    // On a bad index the caller's vector keeps its old contents, and only the 0 tells.
    if (!ValidTerritoryIndex(territoryIndex)) return 0;
    neighbours = territoryAt(territoryIndex)->neighbours;
    return engine::countOf(neighbours);
}

std::vector<Cell*> Cellmosaic::TerritoryGetCells(int territoryIndex) const {
    std::vector<Cell*> members;
    // The list starts empty and a bad index doesn't touch it, so the result is then empty.
    TerritoryGetCells(territoryIndex, members);
    return members;
}

void Cellmosaic::TerritoryGetCells(int territoryIndex, std::vector<Cell*>& members) const {
    if (const Territory* territory = territoryAt(territoryIndex)) members = territory->cells;
}

std::vector<Cell*> Cellmosaic::TerritoryGetCells(int territoryIndex, int regionIndex) {
    std::vector<Cell*> members;
    TerritoryGetCells(territoryIndex, regionIndex, members);
    return members;
}

// Region indices count within the territory. A region that isn't found leaves the caller's vector
// as it was.
void Cellmosaic::TerritoryGetCells(int territoryIndex, int regionIndex, std::vector<Cell*>& members) {
    Region* region = regionAt({territoryIndex, regionIndex});
    if (!region) return;
    const Territory& territory = *territoryAt(territoryIndex);
    // The stored list is used only while it can be relied on: a dirty territory may have gained or
    // lost cells, and an empty list may not have been worked out yet.
    if (territory.isDirty || region->cells.empty()) ComputeTerritoryRegionCells(territory, *region);
    members = region->cells;
}

int Cellmosaic::TerritoryGetFrontierCells(int territoryIndex, std::vector<int>& cellIndices) {
    // The -1 accepts any territory on the far side.
    return TerritoryGetFrontierCells(territoryIndex, -1, cellIndices);
}

// Lists the territory's cells that lie on a frontier, in the order the frontiers are stored and
// not by index. A negative region index takes the whole territory, and otherwise only that
// region's cells can be listed.
int Cellmosaic::TerritoryGetFrontierCells(int territoryIndex, int otherTerritoryIndex,
                                          std::vector<int>& cellIndices, int regionIndex) {
    if (!ValidTerritoryIndex(territoryIndex)) return 0;
    const std::vector<Cell*> members =
        regionIndex < 0 ? TerritoryGetCells(territoryIndex) : TerritoryGetCells(territoryIndex, regionIndex);
    // Holds the members not listed yet. Erasing a cell as it is listed tests membership and
    // prevents duplicates in one step, so a cell with three frontier sides appears once.
    std::unordered_set<const Cell*> unlisted(members.begin(), members.end());

    // Cleared only after the index is checked, so an unknown territory leaves the caller's list
    // untouched.
    cellIndices.clear();
    const auto consider = [&](int inside, int outside) {
        // There must be a cell on the far side, so the outer edge of the grid alone doesn't make a
        // frontier cell.
        const Cell* other = cellAt(outside);
        const bool faces = other && (otherTerritoryIndex < 0 || other->territoryIndex == otherTerritoryIndex);
        if (faces && unlisted.erase(cellAt(inside)) > 0) cellIndices.push_back(inside);
    };
    for (const Frontier& frontier : territoryFrontiers_) {
        // A frontier doesn't say which of its cells is ours, so both ways round are tried. If 4 is
        // a member and 9 is not, the first call can list 4, and the second finds no 9 to erase.
        consider(frontier.cell1, frontier.cell2);
        consider(frontier.cell2, frontier.cell1);
    }
    return engine::countOf(cellIndices);
}

} // namespace Mosa
