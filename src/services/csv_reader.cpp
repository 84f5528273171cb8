/*
 * Turns comma-separated text into rows keyed by header. `parse` takes lines off the front of a
 * view, `splitCells` cuts them into views of the same text, and `valueOf` makes the first copy, so
 * the source must outlive the parse.
 */
#include "services/csv_reader.h"

#include "engine/storage/resources.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vell {
namespace {

constexpr char kQuote = '"';

/// Takes the next line off `text`. Since empty lines count for nothing, any run of CR and LF may end it.
std::string_view takeLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    // The extra 1 drops the line end, and the minimum covers a last line without one. CR LF yields
    // an empty line in between, which `parse` skips.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return line;
}

/// Cuts at every comma that has an even number of quotes after it.
std::vector<std::string_view> splitCells(std::string_view line) {
    std::vector<std::string_view> cells;
    // In `1,"a,b",2` the commas have 2, 1 and 0 quotes ahead, so the middle one stays inside its
    // cell.
    auto quotesAhead = std::count(line.begin(), line.end(), kQuote);
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == kQuote) --quotesAhead;
        if (line[i] != ',' || quotesAhead % 2 != 0) continue;
        cells.push_back(line.substr(start, i - start));
        start = i + 1;
    }
    // Added even for an empty line, so `cells.front()` in `parse` is always valid.
    cells.push_back(line.substr(start));
    return cells;
}

std::string valueOf(std::string_view cell) {
    while (cell.starts_with(kQuote)) cell.remove_prefix(1);
    while (cell.ends_with(kQuote)) cell.remove_suffix(1);
    std::string text(cell);
    std::erase(text, '\\');

    float number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole cell must be a number: `12a` stays text, and so do `inf` and `nan`, which
    // `from_chars` accepts.
    const bool isNumber = error == std::errc{} && stop == end && std::isfinite(number);
    return isNumber ? fmt::format("{}", number) : text;
}

} // namespace

TextTable CSVReader::Read(std::string_view file) {
    return parse(engine::resources().table(file));
}

TextTable CSVReader::parse(std::string_view text) {
    const std::vector<std::string_view> header = splitCells(takeLine(text));
    TextTable table;
    while (!text.empty()) {
        const std::vector<std::string_view> cells = splitCells(takeLine(text));
        if (cells.front().empty()) continue;
        TextRow& row = table.emplace_back();
        for (std::size_t i = 0; i < std::min(header.size(), cells.size()); ++i) {
            row[std::string(header[i])] = valueOf(cells[i]);
        }
    }
    return table;
}

} // namespace vell
