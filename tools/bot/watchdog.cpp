/*
 * A second thread wakes once a second and compares the wall clock with the last finished frame and
 * with the start of the run. Destruction wakes it early and joins it.
 */
#include "bot/watchdog.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace vell::bot {
namespace {

constexpr std::chrono::seconds kBetweenLooks{1};

/// On both streams, as the summary that would have followed is lost.
[[noreturn]] void giveUp(std::int64_t seed, const std::string& why) {
    const std::string line = fmt::format("\nstalled: seed {}: {}\n", seed, why);
    std::fputs(line.c_str(), stdout);
    std::fputs(line.c_str(), stderr);
    std::fflush(nullptr);
    // Skips destructors and exit handlers, which could wait for the stuck run; hence the flush
    // before it.
    std::_Exit(EXIT_FAILURE);
}

} // namespace

// The thread is the last member, so what it reads is initialised before it starts.
Watchdog::Watchdog(std::int64_t seed) : seed_(seed), thread_([this] { watch(); }) {}

Watchdog::~Watchdog() {
    {
        const std::scoped_lock lock(mutex_);
        done_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void Watchdog::watch() {
    std::unique_lock lock(mutex_);
    while (!wake_.wait_for(lock, kBetweenLooks, [this] { return done_; })) {
        const Clock::time_point now = Clock::now();
        if (now - Clock::time_point(Clock::duration(lastFrame_.load())) > kLongestFrame)
            giveUp(seed_, fmt::format("a frame has not ended in {} s", kLongestFrame.count()));
        if (now - start_ > kLongestRun)
            giveUp(seed_, fmt::format("the run has taken more than {} min", kLongestRun.count()));
    }
}

} // namespace vell::bot
