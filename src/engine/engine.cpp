/*
 * Owns the engine's services and runs the frame loop. The services live in one structure, which
 * the free accessor functions reach through a single global pointer, so they work only while an
 * engine exists. Each step advances the clock, takes input, runs the fixed and per-frame hooks,
 * then writes the stores and draws. Quitting sets a flag that the loop reads between steps.
 */
#include "engine/engine.h"

#include "engine/core/game_time.h"
#include "engine/core/random.h"
#include "engine/input/pointer.h"
#include "engine/physics/trigger_2d.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"
#include "engine/storage/stores.h"
#include "engine/ui/layout.h"

#include <chrono>
#include <thread>

namespace engine {
namespace fs = std::filesystem;
namespace {

/// Paces the frames where vertical sync does not.
constexpr std::chrono::microseconds kShortestFrame{1'000'000 / 150};

/// A slider changes its preference in every frame of a drag, and each write waits for the disk.
constexpr double kSecondsBetweenSavesInDrag = 0.5;

/// Programs lie in build/<preset>/, beside build/assets.
fs::path buildFolder() {
    // The link names the running program, so the working directory does not matter. Two steps up
    // lead from build/debug/game to build.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

fs::path fileIn(const fs::path& folder, const char* name) {
    // Joining a name to an empty folder would give a bare file name, which means the working
    // directory; an empty path is passed on instead.
    return folder.empty() ? fs::path{} : folder / name;
}

} // namespace

/// In order of dependence: each outlives those below it.
struct Engine::Services {
    explicit Services(EngineSetup setup)
        : display(std::move(setup.display)), speaker(std::move(setup.speaker)), clock(std::move(setup.clock)),
          profile(createFolder(std::move(setup.profileFolder))),
          preferences(fileIn(profile, "preferences.json")), saveData(fileIn(profile, "save.json")),
          resources(std::move(setup.dataFolder), std::move(setup.assetFolder)) {}

    void flushStores() {
        saveData.flush();
        // During a drag, preferences written at 10.0 s wait until 10.5 s. The first frame after
        // the drag writes them without waiting.
        if (pointer.dragged() && time.realNow < preferencesFlushedAt + kSecondsBetweenSavesInDrag) return;
        preferences.flush();
        preferencesFlushedAt = time.realNow;
    }

    std::unique_ptr<Display> display;
    std::unique_ptr<Speaker> speaker;
    std::function<std::int64_t()> clock;
    fs::path profile;
    Preferences preferences;
    SaveData saveData;
    Resources resources;
    GameTime time;
    Input input;
    Pointer pointer;
    Scheduler scheduler;
    Scenes scenes;
    // Measured in `realNow`, so the game's time scale does not stretch the wait.
    double preferencesFlushedAt = 0;
    bool quitRequested = false;
};

namespace {
Engine::Services* current = nullptr;
}

fs::path EngineSetup::defaultDataFolder() {
    return buildFolder().parent_path() / "data";
}

fs::path EngineSetup::defaultAssetFolder() {
    return buildFolder() / "assets";
}

Engine::Engine(EngineSetup setup) {
    if (current) throw std::logic_error("there can only be one engine at a time");
    services_ = std::make_unique<Services>(std::move(setup));
    // Set only after the services are built, so their constructors must not call the accessors.
    current = services_.get();
    // `clockSeed` reads through `current`, so this cannot come earlier.
    rng().reseed(clockSeed());
}

Engine::~Engine() {
    // Scenes go while every service is still reachable, and the stores are flushed afterwards so
    // that changes made during the teardown are written too.
    scenes().clear();
    scheduler().endFrame();
    saveData().flushAtExit();
    preferences().flushAtExit();
    services_.reset();
    // Cleared last, because the accessors are needed up to here.
    current = nullptr;
}

void Engine::step(float realSeconds) {
    Services& s = *services_;
    // Comes first, so that everything below sees this frame's time.
    s.time.advance(realSeconds);
    s.scenes.applyRequests();

    // The rest of the frame still runs after a quit, including the flush of the stores.
    if (!s.display->pollEvents(s.input)) quit();
    s.input.beginFrame();
    s.scheduler.startPending();
    Layout::updateAll();
    s.pointer.dispatch();

    runFixedSteps();
    s.scheduler.run(Hook::Update);
    s.scheduler.resumeRoutines(false);
    s.scheduler.fireTimers();
    s.scheduler.run(Hook::Animate);
    s.scheduler.run(Hook::LateUpdate);
    s.scheduler.resumeRoutines(true);
    s.scheduler.startPending();
    s.scheduler.endFrame();
    Layout::updateAll();

    s.flushStores();
    s.display->draw();
}

void Engine::runFixedSteps() {
    GameTime& time = services_->time;
    // `deltaTime` reads the fixed step inside the loop and the frame's own length after it. `now`
    // has already moved by the whole frame and stands still between the steps.
    const float frameDelta = std::exchange(time.delta, GameTime::kFixedStep);
    // A frame of 0.05 s with nothing left over runs two steps and carries about 0.01 s into the
    // next frame.
    for (unsteppedTime_ += frameDelta; unsteppedTime_ >= GameTime::kFixedStep;
         unsteppedTime_ -= GameTime::kFixedStep) {
        services_->scheduler.run(Hook::FixedUpdate);
        Trigger2D::detectAll();
    }
    time.delta = frameDelta;
}

void Engine::run() {
    using Clock = std::chrono::steady_clock;
    for (Clock::time_point last = Clock::now(); !quitRequested();) {
        // Counted from the start of the last frame, so its work is part of the 6666 microseconds;
        // a slower frame does not sleep.
        std::this_thread::sleep_until(last + kShortestFrame);
        const Clock::time_point now = Clock::now();
        step(std::chrono::duration<float>(now - std::exchange(last, now)).count());
    }
}

bool Engine::quitRequested() const {
    return services_->quitRequested;
}

void quit() {
    current->quitRequested = true;
}

std::int64_t clockSeed() {
    return current->clock ? current->clock() : current->time.frame;
}

// clang-format off
Display& display() { return *current->display; }
Speaker& speaker() { return *current->speaker; }
const fs::path& profileFolder() { return current->profile; }
Preferences& preferences() { return current->preferences; }
SaveData& saveData() { return current->saveData; }
Resources& resources() { return current->resources; }
GameTime& gameTime() { return current->time; }
Input& input() { return current->input; }
Pointer& pointer() { return current->pointer; }
Scheduler& scheduler() { return current->scheduler; }
Scenes& scenes() { return current->scenes; }
// clang-format on

} // namespace engine
