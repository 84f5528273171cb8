/*
 * Sends each log line to up to three places: a rotating file, the console and a listener. All of
 * them hang off one process-wide record, which also counts errors, so logging works before a file
 * is opened and goes on when opening one fails.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <cstdio>

namespace engine {
namespace {

constexpr std::size_t kMaxFileBytes = 1 << 20;
constexpr std::size_t kOlderFilesKept = 1;

struct Log {
    std::unique_ptr<spdlog::logger> file;
    std::function<void(LogLevel, std::string_view)> listener;
    bool toConsole = false;
    int errors = 0;
};

// Built on first use, so code that runs before `main` can log too. Neither this record nor the
// file sink takes a lock, so logging belongs on one thread.
Log& theLog() {
    static Log log;
    return log;
}

spdlog::level::level_enum toFileLevel(LogLevel level) {
    if (level == LogLevel::Info) return spdlog::level::info;
    return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::err;
}

} // namespace

void openLog(const std::filesystem::path& file, bool toConsole) {
    Log& log = theLog();
    log.toConsole = toConsole;
    // The old file is closed first; if the new one fails to open, file logging stays off. The
    // error count and listener are kept.
    log.file.reset();
    if (file.empty()) return;
    try {
        log.file =
            std::make_unique<spdlog::logger>("", std::make_shared<spdlog::sinks::rotating_file_sink_st>(
                                                     file.string(), kMaxFileBytes, kOlderFilesKept));
        // Information lines may wait in a buffer; a warning or an error forces them out with it.
        log.file->flush_on(spdlog::level::warn);
    } catch (const spdlog::spdlog_ex& error) {
        fmt::print(stderr, "No log will be kept: {}\n", error.what());
    }
}

void writeLog(LogLevel level, std::string_view line) {
    Log& log = theLog();
    const bool isError = level == LogLevel::Error;
    if (isError) ++log.errors;
    if (log.file) log.file->log(toFileLevel(level), line);
    if (log.toConsole || isError) fmt::print(stderr, "{}{}\n", isError ? "error: " : "", line);
    if (log.listener) log.listener(level, line);
}

int loggedErrorCount() {
    return theLog().errors;
}

void setLogListener(std::function<void(LogLevel, std::string_view)> listener) {
    theLog().listener = std::move(listener);
}

void logUsageEvent(std::string_view name) {
    logInfo("usage event: {}", name);
}

} // namespace engine
