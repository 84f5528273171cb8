/*
 * Creates and destroys territories and changes whether they are visible or neutral. A territory is
 * named by its place in the list, so each change to the list invalidates the pointer lookup, and a
 * removal also renumbers the cells. The creating overloads boil down to a list of cell indices,
 * while flag changes are only recorded and refiltered later.
 */
#include "grid/cellmosaic.h"

namespace Mosa {

void Cellmosaic::TerritorySetVisible(int territoryIndex, bool visible) {
    Territory* territory = territoryAt(territoryIndex);
    if (!territory) return;
    territory->setVisible(visible);
    // The pointer must not keep a territory as hovered once its visibility has been set.
    if (territoryIndex == pointer_.lastOver().territoryRegion.territory) pointer_.ClearLastOver();
    apply(Change::RefilterLater);
}

bool Cellmosaic::TerritoryIsVisible(int territoryIndex) const {
    const Territory* territory = territoryAt(territoryIndex);
    return territory && territory->visible();
}

void Cellmosaic::TerritorySetNeutral(int territoryIndex, bool neutral) {
    Territory* territory = territoryAt(territoryIndex);
    if (!territory) return;
    territory->neutral = neutral;
    apply(Change::RefilterLater);
}

bool Cellmosaic::TerritoryIsNeutral(int territoryIndex) const {
    const Territory* territory = territoryAt(territoryIndex);
    return territory && territory->neutral;
}

Territory* Cellmosaic::TerritoryCreate(int cellIndex) {
    return ValidCellIndex(cellIndex) ? TerritoryCreate(std::vector{cellIndex}) : nullptr;
}

Territory* Cellmosaic::TerritoryCreate(const Cell* cell) {
    return cell ? TerritoryCreate(std::vector{cell->index}) : nullptr;
}

// Null entries are skipped. If no cell is left, the result is null and no territory is made,
// whereas the overload for indices makes one even from an empty list.
Territory* Cellmosaic::TerritoryCreate(const std::vector<Cell*>& members) {
    std::vector<int> cellIndices;
    for (const Cell* cell : members) {
        if (cell) cellIndices.push_back(cell->index);
    }
    return cellIndices.empty() ? nullptr : TerritoryCreate(cellIndices);
}

Territory* Cellmosaic::TerritoryCreate(const std::vector<int>& cellIndices) {
    // A regeneration that came after would take the new territory with it.
    if (pending_.needGenerateMap) CheckGridChanges();
    territories.push_back(std::make_unique<Territory>());
    territoryLookup_.invalidate();
    // The new territory is last in the list, so its index is the count less one: the fourth gets
    // 3.
    CellSetTerritory(cellIndices, engine::countOf(territories) - 1);
    // The list keeps ownership, so the pointer ends with TerritoryDestroy.
    return territories.back().get();
}

bool Cellmosaic::TerritoryDestroy(int territoryIndex) {
    if (!ValidTerritoryIndex(territoryIndex)) return false;
    DestroyTerritorySurfaces();
    // The handle to these lines is in the territory, so they have to be destroyed before it is
    // erased.
    if (const Ref<Object> lines = territories[territoryIndex]->customFrontiersSceneObject)
        lines->destroyNow();
    territories.erase(territories.begin() + territoryIndex);
    territoryLookup_.invalidate();
    for (Cell* cell : liveCells()) {
        // Cells of the removed territory become unassigned, and those of later ones follow their
        // territory down a place. Removing 2 turns 2 into -1 and 5 into 4, while 1 stays; -1 is
        // never above the removed index, so it is not lowered again.
        if (cell->territoryIndex == territoryIndex) cell->territoryIndex = -1;
        if (cell->territoryIndex > territoryIndex) --cell->territoryIndex;
    }

    // Nothing may name the territory, or an old index, until the redraw; and that must bring every surface
    // back.
    territoryFrontiers_ = findFrontiers(cells, territories);
    GenerateTerritoriesMeshData();
    // The mark also makes TerritoryGetCells work out its region lists afresh.
    for (const auto& territory : territories) territory->isDirty = true;
    noteTerritoryChange();
    return true;
}

} // namespace Mosa
