/// A whole run without a window at 60 steps a second, the bot's thinking included: game time against
/// processor time. The aim is a ratio of at least 500.

#include "bot/bot.h"

#include <benchmark/benchmark.h>

namespace {

using namespace vell;

void HeadlessRun(benchmark::State& state, playerClass hero) {
    double gameSeconds = 0;
    std::int64_t seed = 1;
    for ([[maybe_unused]] auto iteration : state) {
        const bot::RunReport run = bot::Bot({.unlocks = bot::Unlocks::everything}).play(seed++, hero);
        if (!run.faults.empty()) state.SkipWithError(run.faults.begin()->c_str());
        gameSeconds += run.seconds;
    }
    state.counters["game_seconds"] = {gameSeconds, benchmark::Counter::kIsRate};
}

BENCHMARK_CAPTURE(HeadlessRun, warrior, playerClass::warrior)->Iterations(2)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(HeadlessRun, wizard, playerClass::wizard)->Iterations(2)->Unit(benchmark::kSecond);

} // namespace
