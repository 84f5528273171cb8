/*
 * Runs a shell command as a child process, sends both its output streams to a file and polls it
 * without blocking. The exit status is collected once and kept, and the destructor uses the same
 * polling to see whether the polite signal worked.
 */
#include "e2e/process.h"

#include "engine/storage/files.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <thread>

namespace vell::test {

using namespace std::chrono_literals;

Process::Process(const std::string& command, std::filesystem::path outputFile)
    : outputFile_(std::move(outputFile)) {
    std::filesystem::remove(outputFile_);
    // With exec the command takes the shell's place, so id_ is the process that the signals and
    // waitpid reach.
    std::string shell = "sh", flag = "-c", line = "exec " + command + " >'" + outputFile_.string() + "' 2>&1";
    const std::array<char*, 4> arguments{shell.data(), flag.data(), line.data(), nullptr};
    if (const int error = ::posix_spawnp(&id_, "sh", nullptr, nullptr, arguments.data(), environ)) {
        throw std::system_error(error, std::generic_category(), command);
    }
}

Process::~Process() {
    if (exitCode()) return;
    ::kill(id_, SIGTERM);
    if (!eventually([this] { return exitCode().has_value(); })) ::kill(id_, SIGKILL);
}

std::string Process::output() const {
    return engine::readFile(outputFile_).value_or("");
}

std::optional<int> Process::exitCode() {
    int status = 0;
    // waitpid hands over a status only once, hence the kept copy: exit 3 gives 3, death by SIGKILL
    // gives -9.
    if (!exitCode_ && ::waitpid(id_, &status, WNOHANG) == id_) {
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    return exitCode_;
}

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

} // namespace vell::test
