#pragma once

#include "bot/options.h"
#include "bot/report.h"

#include <optional>

namespace vell::bot {

/// Plays whole runs of the real game, from the title screen to the next hero selection, through the events
/// that a window would send. It reads the game's state to decide, and changes only the profile, before a run.
///
/// Whatever goes wrong in the game ends up among the report's faults. After a stall the game is launched
/// anew.
class Bot {
public:
    explicit Bot(Options options) : options_(std::move(options)) {}

    RunReport play(std::int64_t seed, playerClass hero);

    /// Hears of each fight as it ends.
    std::function<void(const FightReport&)> onFight;
    /// Called after every frame, for a test that watches the game or tampers with it.
    std::function<void()> afterFrame;

private:
    void launch(std::int64_t seed);

    Options options_;
    std::optional<test::Game> game_;
};

} // namespace vell::bot
