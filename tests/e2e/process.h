#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace vell::test {

/// A shell command running beside the test, with its output in a file. It is stopped when this goes.
class Process {
public:
    Process(const std::string& command, std::filesystem::path outputFile);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    std::string output() const;
    /// Nothing while it runs; negative when a signal ended it.
    std::optional<int> exitCode();

private:
    pid_t id_ = 0;
    std::filesystem::path outputFile_;
    std::optional<int> exitCode_;
};

/// Asks again and again, under a generous watchdog.
bool eventually(const std::function<bool()>& condition);

} // namespace vell::test
