#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace vell::bot {

/// Watches the wall clock while a run is played. Game time stands still inside a frame that never ends, so
/// only the wall clock shows it: when no frame has ended for `kLongestFrame`, or a run has gone on for
/// `kLongestRun`, the watchdog names the seed and ends the program with a failure, as the run cannot be taken
/// back from inside that frame.
class Watchdog {
public:
    /// Far beyond the longest frame of any scene, on any machine.
    static constexpr std::chrono::seconds kLongestFrame{60};
    /// Far longer than any run takes, even under the sanitizers.
    static constexpr std::chrono::minutes kLongestRun{60};

    explicit Watchdog(std::int64_t seed);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    /// After every frame.
    void frameEnded() { lastFrame_ = Clock::now().time_since_epoch().count(); }

private:
    using Clock = std::chrono::steady_clock;

    void watch();

    const std::int64_t seed_;
    const Clock::time_point start_ = Clock::now();
    std::atomic<Clock::rep> lastFrame_{start_.time_since_epoch().count()};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread thread_;
};

} // namespace vell::bot
