#pragma once

#include "engine/audio/speaker.h"
#include "engine/platform/display.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

namespace engine {

/// What the engine runs on. Left as it is, it needs no window, no sound device and writes no file.
struct EngineSetup {
    std::filesystem::path dataFolder = defaultDataFolder();
    std::filesystem::path assetFolder = defaultAssetFolder();
    /// Created when it is missing. Empty keeps the stores in memory.
    std::filesystem::path profileFolder;
    std::unique_ptr<Display> display = std::make_unique<Display>();
    std::unique_ptr<Speaker> speaker = std::make_unique<Speaker>();
    /// What `clockSeed` reads. By default the frame number, so that a run repeats exactly.
    std::function<std::int64_t()> clock;

    /// The two folders of the source tree that the running program was built in.
    static std::filesystem::path defaultDataFolder();
    static std::filesystem::path defaultAssetFolder();
};

/// Owns the engine's services and steps them, one frame at a time.
///
/// There is one at a time. While it lives, `scenes()`, `input()`, `resources()` and the other accessors
/// reach its services; when it goes, it destroys every object first.
class Engine {
public:
    explicit Engine(EngineSetup setup = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// One frame: scene changes, input and pointer events, fixed steps with triggers, updates, routines and
    /// timers, animation, late updates, end-of-frame routines, destruction, layout, saving, drawing.
    void step(float realSeconds);

    /// Steps in real time until the game quits or its window is closed.
    void run();

    bool quitRequested() const;

    struct Services;

private:
    void runFixedSteps();

    std::unique_ptr<Services> services_;
    float unsteppedTime_ = 0;
};

/// Ends the program after this frame.
void quit();

} // namespace engine
