/*
 * Reads the command line into one `Arguments`, plays the requested runs one after another with a
 * single `Bot`, and prints progress, a report of each run and a summary at the end. CLI11 writes
 * straight into the fields of `Arguments`, so that object has to outlive the parsing, and the
 * values its fields start with serve as the defaults. Once the runs are played, the exit code is a
 * success only if none of them reported a fault. An exception that reaches `main` is printed to
 * stderr and ends in failure too.
 */
#include "bot/bot.h"
#include "engine/core/enum_names.h"

#include <CLI/CLI.hpp>

#include <chrono>

enum class Heroes { warrior, wizard, both };

namespace {

using namespace vell;
using namespace vell::bot;

struct Arguments {
    Options options;
    int runs = 1;
    std::int64_t seed = 1;
    Heroes heroes = Heroes::warrior;
    bool listFights = false;
    bool verbose = false;
};

/// An option that takes the name of one of `members`.
template <class Enum>
void addChoice(CLI::App& app, const std::string& name, Enum& value, std::initializer_list<Enum> members,
               const std::string& description) {
    std::vector<std::string> names;
    for (const Enum member : members) names.emplace_back(enumName(member));
    // CLI11 runs the `IsMember` check before this callback, so the text is one of the names that
    // `enumName` gave, and the result can be dereferenced. The lambda holds `value` by reference,
    // so `value` must live until parsing is over.
    const auto store = [&value](const std::string& text) { value = *enumFromName<Enum>(text); };
    // A function option has no variable from which CLI11 could read a default, so the present
    // value is spelled out for the help. Without the option on the command line, `value` stays as
    // it was.
    app.add_option_function<std::string>(name, store, description)
        ->check(CLI::IsMember(names))
        ->default_str(std::string(enumName(value)));
}

void declareOptions(CLI::App& app, Arguments& arguments) {
    Options& options = arguments.options;
    // Has to come before the options, because each takes over these settings at the moment it is
    // added.
    app.option_defaults()->always_capture_default();
    app.add_option("--runs", arguments.runs, "How many runs to play")->check(CLI::PositiveNumber);
    app.add_option("--seed", arguments.seed, "Of the first run; each further run takes the next");
    addChoice(app, "--hero", arguments.heroes, {Heroes::warrior, Heroes::wizard, Heroes::both},
              "With both, odd seeds play the warrior");
    addChoice(app, "--policy", options.policy, {Policy::greedy, Policy::random, Policy::monkey},
              "How to play");
    addChoice(app, "--unlocks", options.unlocks, {Unlocks::fresh, Unlocks::wizard, Unlocks::everything},
              "What the profile is given before each run");
    app.add_flag("--story", options.story, "Read the story before each world");
    app.add_option("--ascension", options.ascension, "The ascension level")->check(CLI::NonNegativeNumber);
    app.add_option("--last-world-fights", options.lastWorldFights,
                   "Leave a run after so many fights in the third world")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--profile", options.game.profile,
                   "Keep the profile here; otherwise each launch has a new one")
        ->type_name("DIR");
    app.add_flag("--one-launch", options.oneLaunch,
                 "Play all runs in one launch of the game, and so on one profile");
    addChoice(app, "--language", options.game.language, {languageSetting::english, languageSetting::chinese},
              "The language of all texts");
    app.add_option("--width", options.game.screen.x, "Of the screen")->check(CLI::Range(320, 8192));
    app.add_option("--height", options.game.screen.y, "Of the screen")->check(CLI::Range(240, 8192));
    app.add_option("--fps", options.game.framesPerSecond, "Frames a second")->check(CLI::Range(10, 1000));
    app.add_flag("--touch", options.touch, "Play with a finger in place of the mouse");
    app.add_option("--screenshots", options.screenshots,
                   "Save each screen, window and kind of tooltip that DIR lacks")
        ->type_name("DIR");
    app.add_flag("--fights", arguments.listFights, "Report each fight");
    app.add_flag("--verbose", arguments.verbose, "Show the developer's log");
}

playerClass heroFor(Heroes heroes, std::int64_t seed) {
    // The parity counts only for `both`: seed 1 gives the warrior, seed 2 the wizard. As the seed
    // decides and not the place in the batch, a run repeated alone by its seed gets the same hero.
    const bool isWizard = heroes == Heroes::both ? seed % 2 == 0 : heroes == Heroes::wizard;
    return isWizard ? playerClass::wizard : playerClass::warrior;
}

/// Flushed, so that a crash leaves the seed of its run on the last line.
void say(const std::string& text) {
    // The text goes in as an argument and not as the format, so braces in it are printed as they
    // stand.
    fmt::print("{}", text);
    std::fflush(stdout);
}

bool playAll(const Arguments& arguments) {
    if (arguments.verbose) openLog({}, true);
    Bot bot(arguments.options);
    // The progress line is still open when a fight is reported, hence the line break in front and
    // none behind. The report of the run below adds its own break for the same reason.
    if (arguments.listFights) bot.onFight = [](const FightReport& fight) { say("\n  " + describe(fight)); };

    std::vector<RunReport> runs;
    const auto start = std::chrono::steady_clock::now();
    for (int run = 0; run < arguments.runs; ++run) {
        // With `--seed 10 --runs 3` the seeds are 10, 11 and 12.
        const std::int64_t seed = arguments.seed + run;
        say(fmt::format("[{}/{}] seed {} ", run + 1, arguments.runs, seed));
        runs.push_back(bot.play(seed, heroFor(arguments.heroes, seed)));
        say((arguments.listFights ? "\n" : "") + describe(runs.back()) + "\n");
    }
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    say("\n" + summarise(runs, taken.count()));
    return std::ranges::all_of(runs, [](const RunReport& run) { return run.faults.empty(); });
}

} // namespace

int main(int argc, char** argv) try {
    Arguments arguments;
    CLI::App app("Plays whole runs of Vell without a window, and fails when the game does", "vell-bot");
    declareOptions(app, arguments);
    // The macro returns from `main` when parsing stops early: with an error code for a bad
    // argument, with 0 after `--help`.
    CLI11_PARSE(app, argc, argv);
    return playAll(arguments) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "vell-bot: {}\n", error.what());
    return EXIT_FAILURE;
}
