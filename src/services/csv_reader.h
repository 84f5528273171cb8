#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vell {

/// A row's cells by their column's header.
using TextRow = std::map<std::string, std::string, std::less<>>;
using TextTable = std::vector<TextRow>;

/// Reads the text tables. The first line is the header, and a line whose first cell is empty takes no row.
///
/// A cell loses the quotes around it and its backslashes, and one that is a number is written the short way
/// (1.50 becomes 1.5). No text is malformed: a short line simply lacks its later columns.
struct CSVReader {
    /// Throws `MissingResource` when there is no such table.
    static TextTable Read(std::string_view file);
    static TextTable parse(std::string_view text);
};

} // namespace vell
