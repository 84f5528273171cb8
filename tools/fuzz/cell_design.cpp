/// Feeds any text to the readers of saved cell designs and loads it into a grid. What the grid then writes
/// must have a readable record for each cell, and come out the same after it is loaded in turn.

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "grid/cellmosaic.h"
#include "grid/config/cell_record.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

using namespace Mosa;

Ref<Cellmosaic> createGrid() {
    GridSettings settings;
    settings.gridTopology = GRID_TOPOLOGY::Box;
    settings.rowCount = settings.columnCount = 2;
    settings.numTerritories = 2;
    settings.showTerritories = true;
    const Ref<Cellmosaic> grid = Cellmosaic::create(settings);
    grid->textures[1] = engine::Texture::fromPixels({1, 1}, std::vector{engine::colors::kRed});
    return grid;
}

void checkRoundTrip(Cellmosaic& grid) {
    const std::string written = grid.CellGetConfigurationData();
    const auto records = readCellRecords(written);
    const auto readable =
        std::ranges::count_if(records, [](const auto& record) { return record.has_value(); });
    if (readable != engine::countOf(grid.cells) || grid.numTerritories() > MAX_TERRITORIES) std::abort();

    // An alpha that is written as 0.000 takes the colour with it, so the first pass may still lose something.
    grid.CellSetConfigurationData(written);
    const std::string settled = grid.CellGetConfigurationData();
    grid.CellSetConfigurationData(settled);
    if (grid.CellGetConfigurationData() != settled) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::Engine engine;
    [[maybe_unused]] static const auto camera = Object::create("Camera")->add<engine::Camera>();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::size_t lineEnd = text.find('\n');
    const TerritoryFilter filter = readTerritoryFilter(lineEnd == text.npos ? "" : text.substr(lineEnd + 1));

    const Ref<Cellmosaic> grid = createGrid();
    grid->CellSetConfigurationData(text.substr(0, lineEnd), filter);
    checkRoundTrip(*grid);
    grid->CellSetSettings(readLegacyEntries(text.substr(0, lineEnd)), filter);
    checkRoundTrip(*grid);

    grid->object()->destroyNow();
    engine.step(0);
    if (engine::loggedErrorCount() > 0) std::abort();
    return 0;
}
