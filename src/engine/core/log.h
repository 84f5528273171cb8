#pragma once

/// The developer's log: a file of bounded size, and the console when asked.
///
/// An error is something that must never happen in a sound game. The program carries on, but errors are
/// counted, and the tests and the bot fail on them.

#include <fmt/core.h>

#include <filesystem>
#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Starts writing to `file` (none when empty). Until then only errors are shown, on the console.
void openLog(const std::filesystem::path& file, bool toConsole);
void writeLog(LogLevel level, std::string_view line);

/// How many errors the process has logged.
int loggedErrorCount();

/// Hands every line to `listener` too, until another one (or none) replaces it.
void setLogListener(std::function<void(LogLevel, std::string_view)> listener);

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Records a named usage event. It goes to the log and nowhere else.
void logUsageEvent(std::string_view name);

} // namespace engine
