#pragma once

/// The cells' design as text: a record for each cell index, with ";" between records and "," between fields.
///
///     visible,territory,alpha,red,green,blue,texture,tag,canCross
///     1,2,1.000,0.200,0.400,0.600,0,5,1
///
/// A record may end after any field that is not in the middle of the colour. Empty records and fields do not
/// count. One that cannot be read keeps its place and changes nothing. The locale plays no part.

#include "grid/config/config_entry.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Mosa {

/// What is to change about one cell.
struct CellRecord {
    bool isPainted() const { return color.a > 0 || textureIndex > 0; }

    bool visible = true;
    std::optional<int> territoryIndex;
    Color color = engine::colors::kClear;
    int textureIndex = -1;
    std::optional<int> tag;
    std::optional<bool> canCross;
};

std::string writeCellRecords(std::span<const MosaConfigEntry> entries);
std::vector<std::optional<CellRecord>> readCellRecords(std::string_view text);

/// The older form, which ends with the tag and leaves every cell crossable.
std::vector<MosaConfigEntry> readLegacyEntries(std::string_view text);

/// Territory indices between commas, less whatever is no number. Empty text lets every territory through.
TerritoryFilter readTerritoryFilter(std::string_view text);

} // namespace Mosa
