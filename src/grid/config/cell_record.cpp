/*
 * Converts grid cells to and from text in which ';' separates records and ',' separates positional
 * fields. Both record readers split the text twice and pass each field list to one shared parser,
 * which yields nothing for a malformed record. The plain reader keeps that gap as an empty
 * optional, while the legacy reader turns it into an entry marked as passed over, so later records
 * keep their positions.
 */
#include "grid/config/cell_record.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

namespace Mosa {
namespace {

using Fields = std::span<const std::string_view>;

// Positions within a record, which must match the argument order in writeCellRecords; alpha comes
// before red.
enum Field : std::size_t { kVisible, kTerritory, kAlpha, kRed, kGreen, kBlue, kTexture, kTag, kCanCross };

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kSpaces = " \t\r\n";
    // For all-blank text the search gives npos, so min clears the view; below, npos + 1 wraps to 0
    // and yields an empty result.
    text.remove_prefix(std::min(text.find_first_not_of(kSpaces), text.size()));
    return text.substr(0, text.find_last_not_of(kSpaces) + 1);
}

/// The parts that are not empty.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t to = std::min(text.find(separator, from), text.size());
        // Emptiness is tested before trimming, so "1, ,2" keeps an empty middle part while "1,,2"
        // gives just two parts.
        if (to > from) parts.push_back(trimmed(text.substr(from, to - from)));
        from = to + 1;
    }
    return parts;
}

template <class Number>
bool read(std::string_view text, Number& number) {
    // from_chars rejects a leading plus sign.
    if (text.starts_with('+')) text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be consumed, so "12px" fails; isfinite rejects "inf" and "nan", which
    // from_chars accepts for floats.
    return error == std::errc{} && end == text.data() + text.size() && std::isfinite(number);
}

bool readColor(Fields fields, Color& color) {
    float alpha = 0;
    if (fields.size() <= kBlue || !read(fields[kAlpha], alpha)) return false;
    // With no opacity the colour keeps its defaults and the other channels are not parsed, though
    // they must be present.
    if (alpha <= 0) return true;
    color.a = alpha;
    return read(fields[kRed], color.r) && read(fields[kGreen], color.g) && read(fields[kBlue], color.b);
}

std::optional<CellRecord> readRecord(Fields fields) {
    const auto has = [&](Field field) { return field < fields.size(); };
    if (!has(kVisible) || fields[kVisible].empty()) return std::nullopt;

    CellRecord record;
    record.visible = fields[kVisible] != "0";
    // Trailing fields may be absent, so "1,3" is valid, but a present field that fails to parse
    // rejects the whole record.
    if (has(kTerritory) && !read(fields[kTerritory], record.territoryIndex.emplace())) return std::nullopt;
    if (has(kAlpha) && !readColor(fields, record.color)) return std::nullopt;
    if (has(kTexture) && !read(fields[kTexture], record.textureIndex)) return std::nullopt;
    if (has(kTag) && !read(fields[kTag], record.tag.emplace())) return std::nullopt;
    if (has(kCanCross)) record.canCross = fields[kCanCross] != "0";
    return record;
}

MosaConfigEntry readLegacyEntry(Fields fields) {
    const std::optional<CellRecord> record = readRecord(fields);
    if (!record) return {.isPassedOver = true};
    // Tests only the first character, so "00" is hidden here although readRecord treats it as
    // visible.
    return {.visible = !fields[kVisible].starts_with('0'),
            .territoryIndex = record->territoryIndex.value_or(0),
            .color = record->color,
            .textureIndex = record->isPainted() ? record->textureIndex : 0,
            .tag = record->tag.value_or(0),
            .canCross = true};
}

} // namespace

std::string writeCellRecords(std::span<const MosaConfigEntry> entries) {
    std::string text;
    for (const MosaConfigEntry& entry : entries) {
        if (!text.empty()) text += ';';
        const Color color = entry.color;
        text +=
            fmt::format("{:d},{},{:.3f},{:.3f},{:.3f},{:.3f},{},{},{:d}", entry.visible, entry.territoryIndex,
                        color.a, color.r, color.g, color.b, entry.textureIndex, entry.tag, entry.canCross);
    }
    return text;
}

std::vector<std::optional<CellRecord>> readCellRecords(std::string_view text) {
    std::vector<std::optional<CellRecord>> records;
    for (const std::string_view record : split(text, ';')) records.push_back(readRecord(split(record, ',')));
    return records;
}

std::vector<MosaConfigEntry> readLegacyEntries(std::string_view text) {
    std::vector<MosaConfigEntry> entries;
    for (const std::string_view record : split(text, ';'))
        entries.push_back(readLegacyEntry(split(record, ',')));
    return entries;
}

TerritoryFilter readTerritoryFilter(std::string_view text) {
    // Empty text gives no filter, whereas "x" gives a filter with an empty list; unreadable parts
    // are skipped, so "1,x,3" gives 1 and 3.
    if (text.empty()) return std::nullopt;
    std::vector<int> territories;
    for (const std::string_view part : split(text, ',')) {
        if (int index = 0; read(part, index)) territories.push_back(index);
    }
    return territories;
}

} // namespace Mosa
