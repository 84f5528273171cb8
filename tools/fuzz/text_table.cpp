/// Any bytes as a text table. No text is malformed: a line gives at most one row, and a cell stays on its
/// line.

#include "services/csv_reader.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const vell::TextTable table = vell::CSVReader::parse(text);

    if (std::ssize(table) > std::ranges::count(text, '\n') + std::ranges::count(text, '\r')) std::abort();
    for (const vell::TextRow& row : table) {
        if (row.empty()) std::abort();
        for (const auto& [column, cell] : row) {
            if (cell.find_first_of("\r\n\\") != std::string::npos) std::abort();
        }
    }
    return 0;
}
