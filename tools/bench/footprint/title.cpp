/// The title screen in a real window: how soon it shows, and what it costs when left alone.

#include "engine/audio/device_speaker.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/platform/window.h"
#include "engine/scene/scenes.h"
#include "measures.h"
#include "scenes/catalog.h"
#include "services/scene_names.h"
#include "support/temporary_folder.h"

#include <SDL.h>

#include <ctime>

namespace footprint {
namespace {

using namespace vell;

constexpr int kLaunches = 15;
constexpr float kWatchedSeconds = 4;
/// So small that even a software renderer could draw it far too often.
constexpr Vec2i kTinyWindow{160, 90};

/// The first launch of the game, as its own `main` makes it, up to the first frame.
class Launch {
public:
    explicit Launch(std::unique_ptr<Window> window)
        : engine({.profileFolder = profile.path(), .display = std::move(window), .speaker = openSpeaker()}) {
        defineGame(languageSetting::english);
        scenes().load(scene::kTitle);
        engine.step(0);
    }

    engine::test::TemporaryFolder profile;
    Engine engine;
};

void watch(Launch& launch) {
    const std::int64_t firstFrame = gameTime().frame;
    const std::clock_t start = std::clock();
    // Ends the game as closing its window does.
    const auto close = [](Uint32, void*) -> Uint32 {
        SDL_Event event{.type = SDL_QUIT};
        SDL_PushEvent(&event);
        return 0;
    };
    SDL_AddTimer(static_cast<Uint32>(kWatchedSeconds * 1000), close, nullptr);
    launch.engine.run();
    fmt::print("{:.0f} steps a second, {:.1f} % of a core, {} draw calls in the last frame drawn\n",
               static_cast<float>(gameTime().frame - firstFrame) / kWatchedSeconds,
               100 * static_cast<float>(std::clock() - start) / CLOCKS_PER_SEC / kWatchedSeconds,
               static_cast<Window&>(display()).stats().drawCalls);
}

/// Unmapping is how a window manager minimises, and works without one.
void minimise(Window& window) {
    if (std::system("xdotool search --sync --onlyvisible --name '^Minimised$' windowunmap --sync") != 0)
        throw std::runtime_error("xdotool could not minimise the window");
    Input unheard;
    window.pollEvents(unheard);
}

void keepBest(Cost& best, const Cost& cost) {
    best.seconds = std::min(best.seconds, cost.seconds);
    best.processorSeconds = std::min(best.processorSeconds, cost.processorSeconds);
}

} // namespace

void measureLaunch() {
    const auto showNothing = [] { showEmptyWindow(false); };
    const auto showTitle = [] { const Launch launch(std::make_unique<Window>()); };
    Cost empty = costOf(showNothing);
    Cost title = costOf(showTitle);
    for (int launch = 1; launch < kLaunches; ++launch) {
        keepBest(empty, costOf(showNothing));
        keepBest(title, costOf(showTitle));
    }
    const auto print = [](const char* clock, double ofTitle, double ofEmpty) {
        fmt::print("{}: title {:.0f} ms, empty window {:.0f} ms, ratio {:.2f}\n", clock, 1000 * ofTitle,
                   1000 * ofEmpty, ofTitle / ofEmpty);
    };
    fmt::print("From start to exit, the best of {}; the aim is a ratio of at most 3\n", kLaunches);
    print("by the clock", title.seconds, empty.seconds);
    print("processor time", title.processorSeconds, empty.processorSeconds);
}

void measurePacing() {
    Launch launch(std::make_unique<Window>(WindowOptions{.size = kTinyWindow}));
    SDL_SetWindowMinimumSize(SDL_GL_GetCurrentWindow(), kTinyWindow.x, kTinyWindow.y);
    display().resize(kTinyWindow);
    SDL_GL_SetSwapInterval(0);
    watch(launch);
}

void measureMinimised() {
    auto window = std::make_unique<Window>(WindowOptions{.title = "Minimised"});
    minimise(*window);
    Launch launch(std::move(window));
    watch(launch);
}

} // namespace footprint
