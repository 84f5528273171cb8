/*
 * Turns the reports of runs into text: a line for a fight, one or more for a run, and a block of
 * figures per hero for many. `summarise` groups the runs by hero and gives each group to
 * `figuresOf`, which joins the lines that the small helpers build. A group comes into being with
 * its first run, so the shares never divide by zero. Worlds count from 0 in the reports;
 * `describe` adds 1 for the reader.
 */
#include "bot/report.h"

#include "engine/core/enum_names.h"

#include <map>

namespace vell::bot {
namespace {

using Runs = std::vector<RunReport>;

template <class Value>
std::string line(std::string_view name, const Value& value) {
    return fmt::format("  {:<36}{}\n", name, value);
}

template <class Predicate>
std::string share(std::string_view name, const Runs& runs, Predicate holds) {
    const auto count = std::ranges::count_if(runs, holds);
    // 3 of 8 runs give "37.5 % (3)".
    return line(name,
                fmt::format("{:.1f} % ({})", 100.0 * static_cast<double>(count) / countOf(runs), count));
}

auto beatBossOf(int world) {
    // The world is held by value, because the predicate is used after `beatBossOf` has returned.
    return [world](const RunReport& run) {
        return std::ranges::any_of(run.fights, [world](const FightReport& fight) {
            return fight.world == world && fight.isBoss && fight.won;
        });
    };
}

auto endedAs(Ending ending) {
    return [ending](const RunReport& run) { return run.ending == ending; };
}

// Takes its own copy, since it has to sort. With an even count the upper of the two middle values
// is the median: 2, 5, 7 and 9 give 7.
std::string medianAndMost(std::vector<int> values) {
    if (values.empty()) return "none";
    std::ranges::sort(values);
    return fmt::format("median {}, most {}", values[values.size() / 2], values.back());
}

std::string lengths(const Runs& runs) {
    std::vector<int> fights;
    std::vector<int> ordinaryTurns;
    std::vector<int> bossTurns;
    for (const RunReport& run : runs) {
        // A run without a fight counts as 0 here, and so pulls the median down.
        fights.push_back(countOf(run.fights));
        for (const FightReport& fight : run.fights)
            (fight.isBoss ? bossTurns : ordinaryTurns).push_back(fight.turns);
    }
    return line("fights of a run", medianAndMost(fights)) +
           line("turns of an ordinary fight", medianAndMost(ordinaryTurns)) +
           line("turns of a boss fight", medianAndMost(bossTurns));
}

std::string deaths(const Runs& runs) {
    struct Toll {
        int fights = 0;
        int deaths = 0;
    };
    // The pair as key sorts the groups by tier first and then by the names of the enemies.
    std::map<std::pair<int, std::string>, Toll> groups;
    for (const RunReport& run : runs) {
        for (const FightReport& fight : run.fights) {
            Toll& toll = groups[{fight.tier, fight.enemies}];
            ++toll.fights;
            // A lost fight is a death only if the run ended in defeat. One broken off by a
            // stalemate or a stall counts among the fights alone.
            if (!fight.won && run.ending == Ending::defeat) ++toll.deaths;
        }
    }
    std::string text = "  deaths by enemy group\n";
    for (const auto& [group, toll] : groups)
        text += fmt::format("    {:>4} in {:>4} fights  tier {}  {}\n", toll.deaths, toll.fights, group.first,
                            group.second);
    return text;
}

std::string figuresOf(const Runs& runs) {
    // The check for an empty list has to come first, since a run may end before its first fight.
    return share("first fight won", runs,
                 [](auto& run) { return !run.fights.empty() && run.fights[0].won; }) +
           share("first boss beaten", runs, beatBossOf(0)) +
           share("second boss beaten", runs, beatBossOf(1)) +
           share("left alive in the third world", runs, endedAs(Ending::outlasted)) +
           share("left in a stalemate", runs, endedAs(Ending::stalemate)) +
           share("earned an unlock", runs, [](auto& run) { return run.unlocks > 0; }) + lengths(runs) +
           deaths(runs);
}

} // namespace

int RunReport::fightsIn(int inWorld) const {
    return static_cast<int>(std::ranges::count(fights, inWorld, &FightReport::world));
}

std::string describe(const FightReport& fight) {
    return fmt::format("world {} tier {}: {} in {} turns against {}; {} hit points left", fight.world + 1,
                       fight.tier, fight.won ? "won" : "lost", fight.turns, fight.enemies, fight.heroHpAfter);
}

std::string describe(const RunReport& run) {
    std::string text = fmt::format(
        "{}: {} in world {} tier {} at level {}; {} fights, {:.0f} s, {} unlocks; {} objects, {} routines",
        enumName(run.hero), enumName(run.ending), run.world + 1, run.tier, run.level, run.fights.size(),
        run.seconds, run.unlocks, run.liveObjects, run.liveRoutines);
    // The faults come from a set, so they are sorted and free of repeats. Each line names the seed
    // again, so that it is of use when read by itself.
    for (const std::string& fault : run.faults)
        text += fmt::format("\n  FAULT with seed {}: {}", run.seed, fault);
    return text;
}

std::string summarise(std::span<const RunReport> runs, double realSeconds) {
    // The map keeps the heroes in the order of `playerClass`, whichever played first.
    std::map<playerClass, Runs> byHero;
    double seconds = 0;
    int faulty = 0;
    for (const RunReport& run : runs) {
        byHero[run.hero].push_back(run);
        seconds += run.seconds;
        // Counts runs and not faults: a run with three adds 1.
        faulty += run.faults.empty() ? 0 : 1;
    }
    std::string text;
    for (const auto& [hero, own] : byHero)
        text += fmt::format("{}, {} runs\n{}", enumName(hero), own.size(), figuresOf(own));
    // 3600 seconds of play in 90 real ones give 40. `realSeconds` has to be above 0.
    return text + "all runs\n" + line("game seconds per real second", std::llround(seconds / realSeconds)) +
           line("runs with a fault", faulty);
}

} // namespace vell::bot
