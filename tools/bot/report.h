#pragma once

/// What became of a run, and the figures of many.

#include "services/run_data.h"

#include <set>
#include <span>
#include <string>

namespace vell::bot {

enum class Ending {
    /// The run went through its closing screen.
    defeat,
    /// Left through the settings window after the last world's share of fights.
    outlasted,
    /// Left through the settings window because a fight would not end.
    stalemate,
    /// The monkey quit to the title.
    abandoned,
    /// The game stopped answering. Always comes with a fault.
    stalled,
};

struct FightReport {
    int world = 0;
    int tier = 0;
    /// The names of those it began with.
    std::string enemies;
    bool isBoss = false;
    bool won = false;
    int turns = 0;
    int heroHpAfter = 0;

    bool operator==(const FightReport&) const = default;
};

struct RunReport {
    std::int64_t seed = 0;
    playerClass hero = playerClass::warrior;
    Ending ending = Ending::abandoned;
    /// From 0.
    int world = 0;
    int tier = 0;
    int level = 0;
    /// By the player's watch.
    double seconds = 0;
    std::vector<FightReport> fights;
    /// Cards, artifacts, heroes, skill points and the like that the run's end has granted.
    int unlocks = 0;
    // At the hero selection that follows the run.
    int liveObjects = 0;
    int liveRoutines = 0;
    /// Empty when the game was sound.
    std::set<std::string> faults;

    int fightsIn(int inWorld) const;
    bool operator==(const RunReport&) const = default;
};

std::string describe(const FightReport& fight);
/// One line, and one more for each fault.
std::string describe(const RunReport& run);
/// The figures for each hero; `realSeconds` is what playing all the runs took.
std::string summarise(std::span<const RunReport> runs, double realSeconds);

} // namespace vell::bot
