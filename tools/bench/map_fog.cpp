/// A frame of the world map under its fog against one without, in processor time on the same renderer. The
/// aim is a ratio of at most 2.

#include "engine/platform/window.h"
#include "services/scene_names.h"
#include "support/map.h"

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

using namespace vell;
using namespace vell::test;

constexpr int kFrames = 200;
/// Slow enough for the fog to be worked out in every frame.
constexpr float kFramesPerSecond = 45;

void playFrame(Game& game) {
    game.step();
    static_cast<Window&>(display()).drawNow();
}

void standOnTheMap(Game& game, int ascension) {
    RunData::ascensionLv = ascension;
    RunData::gridMasks = {0, 2, 4};
    game.load(scene::kMap);
    Map(game).setOutFrom(Map::startCells().at(1));
    game.wait(2);
    playFrame(game);
}

double ticksOfClearFrames() {
    Game game({.framesPerSecond = kFramesPerSecond, .rendered = true});
    standOnTheMap(game, 0);
    const std::clock_t start = std::clock();
    for (int frame = 0; frame < kFrames; ++frame) playFrame(game);
    return static_cast<double>(std::clock() - start);
}

void FrameOfAFoggyMap(benchmark::State& state) {
    const double clearTicks = ticksOfClearFrames();
    Game game({.framesPerSecond = kFramesPerSecond, .rendered = true});
    standOnTheMap(game, 1);
    const std::clock_t start = std::clock();
    for ([[maybe_unused]] auto iteration : state) playFrame(game);
    state.counters["vs_no_fog"] = static_cast<double>(std::clock() - start) / clearTicks;
}

BENCHMARK(FrameOfAFoggyMap)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

} // namespace
