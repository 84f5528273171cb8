/// The bot plays through all three worlds with the real renderer. To end in minutes it draws only the frames
/// that follow a change of scenes, and one in between now and then.

#include "bot/bot.h"
#include "engine/audio/device_speaker.h"
#include "engine/audio/sound.h"
#include "engine/platform/window.h"
#include "engine/scene/scenes.h"
#include "measures.h"

#include <ctime>
#include <map>

namespace footprint {
namespace {

using namespace vell;

constexpr int kFramesAfterChange = 3;
constexpr int kFramesBetweenDrawings = 60;

/// Draws frames, and keeps the longest that followed the loading of each scene. They are measured in
/// processor time, so the threads of a software renderer count one after another.
class FrameWatch {
public:
    void afterFrame() {
        noticeScenes();
        const bool followsChange = gameTime().frame - changedAt_ < kFramesAfterChange;
        if (followsChange || gameTime().frame % kFramesBetweenDrawings == 0) {
            static_cast<Window&>(display()).drawNow();
            std::clock_t& longest = longest_[followsChange ? newest_ : "(between loads)"];
            longest = std::max(longest, std::clock() - frameStart_);
        }
        frameStart_ = std::clock();
    }

    void print() const {
        for (const auto& [scene, ticks] : longest_)
            fmt::print("longest frame of {}: {} ms\n", scene, 1000 * ticks / CLOCKS_PER_SEC);
    }

private:
    void noticeScenes() {
        const std::vector<std::string> loaded = scenes().loadedNames();
        if (std::exchange(loaded_, loaded) == loaded || loaded.empty()) return;
        newest_ = loaded.back();
        changedAt_ = gameTime().frame;
    }

    std::vector<std::string> loaded_;
    std::string newest_;
    std::int64_t changedAt_ = 0;
    std::clock_t frameStart_ = std::clock();
    std::map<std::string, std::clock_t> longest_;
};

/// The bot's game is silent, so this one holds what the most varied run would make a speaker decode.
std::unique_ptr<Speaker> speakerThatPlayedEverything() {
    std::unique_ptr<Speaker> speaker = openSpeaker();
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(EngineSetup::defaultAssetFolder() / "sound")) {
        if (entry.path().extension() != ".ogg") continue;
        if (entry.path().parent_path().filename() == "Music") {
            speaker->playTrack(Sound(entry.path()), 1, true);
        } else {
            speaker->playEffect(Sound(entry.path()), 1);
        }
    }
    return speaker;
}

void playRenderedRun() {
    const std::unique_ptr<Speaker> speaker = speakerThatPlayedEverything();
    bot::Bot bot({.unlocks = bot::Unlocks::everything,
                  .story = true,
                  .ascension = 1,
                  .lastWorldFights = 5,
                  .game = {.framesPerSecond = 30, .rendered = true}});
    FrameWatch frames;
    bot.afterFrame = [&] { frames.afterFrame(); };
    const bot::RunReport run = bot.play(1, playerClass::warrior);
    fmt::print("{}\n", describe(run));
    frames.print();
    if (!run.faults.empty()) throw std::runtime_error("the run had faults");
}

} // namespace

void measureWholeRun() {
    const double empty = costOf([] { showEmptyWindow(true); }).peakMegabytes;
    const double run = costOf(playRenderedRun).peakMegabytes;
    fmt::print("peak memory: run {:.0f} MB, empty window {:.0f} MB, {:.0f} MB more; the aim is at most 150\n",
               run, empty, run - empty);
}

} // namespace footprint
