/*
 * Saves the design of the grid's cells and loads it back, as a list of entries or as text. Both
 * loads become optional records matched to cells by index, which applyRecords filters by territory
 * and writes to the cells before a single redraw. The entry route first fits the number of
 * territories to the list; the text route leaves that number alone. loadConfigurations asks the
 * enabled configuration components of the grid's object to load, and they come back through
 * CellSetSettings.
 */
#include "grid/cellmosaic.h"

#include "engine/core/log.h"
#include "grid/config/cell_record.h"
#include "grid/config/mosa_config.h"

#include <algorithm>
#include <utility>

namespace Mosa {
namespace {

std::optional<CellRecord> recordOf(const MosaConfigEntry& entry) {
    if (entry.isPassedOver) return std::nullopt;
    return CellRecord{entry.visible, entry.territoryIndex, entry.color, entry.textureIndex,
                      entry.tag,     entry.canCross};
}

bool passes(const CellRecord& record, const TerritoryFilter& filter) {
    // With the filter {1, 3}, a record for territory 2 is held back, while one that names no
    // territory passes.
    return !filter || !record.territoryIndex || engine::contains(*filter, *record.territoryIndex);
}

} // namespace

std::vector<MosaConfigEntry> Cellmosaic::CellGetSettings() const {
    // Sized by `cells`, not by the live ones, so that an entry's place is its cell's index; a
    // removed cell leaves a default entry there.
    std::vector<MosaConfigEntry> entries(cells.size());
    for (const Cell* cell : liveCells()) {
        // A plain colour matches the first empty slot, which may be filled by the time this is loaded.
        const int textureIndex = CellGetTexture(cell->index) ? CellGetTextureIndex(cell->index) : 0;
        entries[cell->index] = {.visible = cell->visibleSelf,
                                .territoryIndex = cell->territoryIndex,
                                .color = CellGetColor(cell->index),
                                .textureIndex = textureIndex,
                                .tag = cell->tag,
                                .canCross = cell->canCross};
    }
    return entries;
}

void Cellmosaic::CellSetSettings(std::span<const MosaConfigEntry> cellSettings,
                                 const TerritoryFilter& filterTerritories) {
    if (cellSettings.empty()) return;
    if (!initialised_) onEnable();
    CheckGridChanges();
    if (cells.empty()) return;

    // Entries that the filter will hold back count too. A list of nothing but -1 still gives one
    // territory. An empty list has no maximum, so the check at the top must come first.
    const int lastTerritory =
        std::ranges::max(cellSettings, {}, &MosaConfigEntry::territoryIndex).territoryIndex;
    adoptTerritoryCount(1 + std::clamp(lastTerritory, 0, MAX_TERRITORIES - 1));

    std::vector<std::optional<CellRecord>> records;
    records.reserve(cellSettings.size());
    for (const MosaConfigEntry& entry : cellSettings) records.push_back(recordOf(entry));
    applyRecords(records, filterTerritories);
}

/// A grid that has had no territories would grow them at its next redraw, over what has been loaded. So they
/// are made now, and every cell is put back where it was.
void Cellmosaic::adoptTerritoryCount(int count) {
    if (pending_.recreateTerritories) {
        const std::vector<MosaConfigEntry> before = CellGetSettings();
        settings_.numTerritories = count;
        CreateTerritories();
        for (const auto& territory : territories) territory->cells.clear();
        for (Cell* cell : liveCells()) moveToTerritory(*cell, before[cell->index].territoryIndex);
    }
    settings_.numTerritories = count;
}

std::string Cellmosaic::CellGetConfigurationData() const {
    std::vector<MosaConfigEntry> entries = CellGetSettings();
    // The text carries visible(), where the entries carry visibleSelf; applyRecord writes either
    // into visibleSelf.
    for (const Cell* cell : liveCells()) entries[cell->index].visible = cell->visible();
    return writeCellRecords(entries);
}

void Cellmosaic::CellSetConfigurationData(std::string_view cellData,
                                          const TerritoryFilter& filterTerritories) {
    CheckGridChanges();
    if (!cells.empty()) applyRecords(readCellRecords(cellData), filterTerritories);
}

void Cellmosaic::applyRecords(std::span<const std::optional<CellRecord>> records,
                              const TerritoryFilter& filter) {
    // A different count does not stop the load: three records for five cells leave cells 3 and 4
    // as they are.
    if (records.size() != cells.size())
        engine::logWarning("Flatweave Config component has different cell count than grid itself.");
    for (int index = 0; index < engine::countOf(records); ++index) {
        Cell* cell = cellAt(index);
        if (cell && records[index] && passes(*records[index], filter)) applyRecord(*cell, *records[index]);
    }

    pending_.needUpdateTerritories = true;
    pending_.needRefreshRouteMatrix = true;
    pending_.requestRedraw(RedrawType::Full);
    Redraw();
    setIsDirty(true);
}

void Cellmosaic::applyRecord(Cell& cell, const CellRecord& record) {
    if (const std::optional<int> territory = record.territoryIndex;
        territory && territory != cell.territoryIndex)
        moveToTerritory(cell, *territory >= 0 && std::in_range<decltype(cell.territoryIndex)>(*territory)
                                  ? *territory
                                  : -1);
    cell.visibleSelf = record.visible;
    cell.canCross = record.canCross.value_or(cell.canCross);
    // If cells 0 and 1 swap tags 5 and 6, cell 0 takes over the link for 6 first. Cell 1 then
    // finds that 6 leads to cell 0, leaves that link alone and claims 5. When two records share a
    // tag, both cells hold it and the link leads to the later one.
    if (record.tag) {
        // Not `CellSetTag`: this cell's old tag may just have been loaded into another.
        if (CellGetWithTag(cell.tag) == &cell) cellTagged_.erase(cell.tag);
        cell.tag = *record.tag;
        cellTagged_[cell.tag] = &cell;
    }
    // A record with zero alpha and no texture slot clears nothing: the cell's present surface
    // stays.
    if (record.isPainted()) CellToggleRegionSurface(&cell, true, record.color, false, record.textureIndex);
}

void Cellmosaic::loadConfigurations() {
    // Components load in their order on the object, so where two set the same cell, the later one
    // wins.
    for (int index = 0; index < object()->componentCount(); ++index) {
        auto* config = dynamic_cast<MosaConfig*>(&object()->component(index));
        if (config && config->enabled()) config->LoadConfiguration();
    }
}

} // namespace Mosa
