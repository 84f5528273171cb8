#pragma once

/// Whole files, read and written in one piece.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// Makes sure that a folder exists, and returns it; an empty path stays so. Throws `FatalError` on failure.
std::filesystem::path createFolder(std::filesystem::path folder);

/// Nothing when the file is absent or cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file);

/// Replaces `file` atomically and durably: whenever the program or the machine stops, the file holds either
/// its old contents or the new ones. On failure the old contents stay.
[[nodiscard]] std::error_code replaceFile(const std::filesystem::path& file, std::string_view contents);

} // namespace engine
