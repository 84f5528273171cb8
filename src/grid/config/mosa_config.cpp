/*
 * Keeps a saved design and hands it to the grid through LoadConfiguration, from onStart while
 * playing and from onEnable otherwise.
 */
#include "grid/config/mosa_config.h"

#include "engine/core/log.h"
#include "grid/application.h"
#include "grid/cellmosaic.h"
#include "grid/config/cell_record.h"

#include <utility>

namespace Mosa {

void MosaConfig::onCreate() {
    // The exchange empties the old text, so it is converted once and cannot replace newer entries
    // at a later creation.
    if (!config.empty()) cellSettings = readLegacyEntries(std::exchange(config, {}));
}

void MosaConfig::onEnable() {
    if (!Application::isPlaying) LoadConfiguration();
}

void MosaConfig::onStart() {
    if (Application::isPlaying) LoadConfiguration();
}

void MosaConfig::LoadConfiguration() {
    if (cellSettings.empty()) return;
    const Ref<Cellmosaic> grid = GetMosa();
    if (!grid) return;
    // The textures go first, because the entries refer to them by slot.
    if (!textures.empty()) grid->textures = textures;
    grid->CellSetSettings(cellSettings, readTerritoryFilter(filterTerritories));
}

void MosaConfig::SaveConfiguration(Ref<Cellmosaic> grid) {
    if (!grid) return;
    if (!grid->textures.empty()) textures = grid->textures;
    cellSettings = grid->CellGetSettings();
}

void MosaConfig::Clear() {
    if (const Ref<Cellmosaic> grid = GetMosa()) grid->ClearAll();
}

Ref<Cellmosaic> MosaConfig::GetMosa() const {
    Ref<Cellmosaic> grid = sibling<Cellmosaic>();
    if (!grid) grid = Cellmosaic::instance();
    if (!grid) engine::logInfo("Cellmosaic not found!");
    return grid;
}

} // namespace Mosa
