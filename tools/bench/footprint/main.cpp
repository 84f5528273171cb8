/*
 * Measures the game as a process. `main` picks a measure by its name, and `costOf` runs work in a
 * forked child, whose processor time and peak memory come back from `wait4`. Both pass their work
 * through `run`, which turns an exception into a message and a failing exit status.
 */
#include "engine/platform/gl_window.h"
#include "engine/render/gl/framebuffer.h"
#include "measures.h"

#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <optional>

namespace footprint {
namespace {

double secondsOf(timeval time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

int run(const std::function<void()>& work) try {
    work();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "vell-footprint: {}\n", error.what());
    return EXIT_FAILURE;
}

} // namespace

Cost costOf(const std::function<void()>& work) {
    // The child inherits unwritten output and flushes it in `std::exit`, so text left here would
    // be printed twice.
    std::fflush(stdout);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    // The child has to end here, or it would return into the caller's code as a second copy.
    if (child == 0) std::exit(run(work));

    int status = 0;
    rusage usage{};
    // The status is 0 only after an exit with success; a failure code or a signal makes it
    // something else.
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child || status != 0)
        throw std::runtime_error("the measured process failed");
    // Linux gives `ru_maxrss` in kilobytes, so 204800 becomes 200 megabytes.
    return {.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
            .processorSeconds = secondsOf(usage.ru_utime) + secondsOf(usage.ru_stime),
            .peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024};
}

void showEmptyWindow(bool offscreen) {
    const engine::WindowOptions options{.offscreen = offscreen};
    const engine::GlWindow window(options);
    std::optional<engine::Framebuffer> framebuffer;
    if (offscreen) framebuffer.emplace(options.size);
    glClear(GL_COLOR_BUFFER_BIT);
    if (!offscreen) SDL_GL_SwapWindow(window.handle());
    // Waits for the drawing itself, which might otherwise still be queued.
    glFinish();
}

} // namespace footprint

int main(int argc, char** argv) {
    using namespace footprint;
    const std::map<std::string_view, void (*)()> measures{{"launch", measureLaunch},
                                                          {"pacing", measurePacing},
                                                          {"minimised", measureMinimised},
                                                          {"run", measureWholeRun}};
    if (argc != 2 || !measures.contains(argv[1])) {
        fmt::print(stderr, "usage: vell-footprint launch|pacing|minimised|run\n");
        return EXIT_FAILURE;
    }
    // The mixer does all its work, and nobody has to listen.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    return run(measures.at(argv[1]));
}
