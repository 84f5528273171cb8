/*
 * Starts the game from the command line. `main` parses the options, and `play` opens the log,
 * gathers window, speaker and clock into the setup, and runs the engine from the title scene. A
 * standard exception from either ends in `main`'s handler, as one line on stderr and a failing
 * exit code.
 */
#include "engine/audio/device_speaker.h"
#include "engine/core/error.h"
#include "engine/engine.h"
#include "engine/platform/window.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "scenes/catalog.h"
#include "services/scene_names.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace vell;
namespace fs = std::filesystem;

struct Options {
    std::string language = "english";
    std::string profile;
    bool verbose = false;
};

fs::path userDataFolder() {
    const auto variable = [](const char* name) {
        // An unset variable becomes an empty path, which is not absolute, so the checks below turn
        // down unset, empty and relative values alike.
        return fs::path(std::getenv(name) ? std::getenv(name) : "");
    };
    // A data folder of /data gives /data/vell; the home folder is asked only when this one is no
    // use.
    if (const fs::path data = variable("XDG_DATA_HOME"); data.is_absolute()) return data / "vell";
    if (const fs::path home = variable("HOME"); home.is_absolute()) return home / ".local/share/vell";
    throw FatalError("there is no home folder to save in; name one with --profile");
}

void play(const Options& options) {
    EngineSetup setup;
    // The home folder is looked up only without a named profile, so `--profile` also works where
    // there is none.
    setup.profileFolder = options.profile.empty() ? userDataFolder() : fs::path(options.profile);
    // Before the window, so that the log tells what it is drawn with.
    openLog(createFolder(setup.profileFolder) / "vell.log", options.verbose);
    setup.display = std::make_unique<Window>(WindowOptions{.title = "Vell"});
    setup.speaker = openSpeaker();
    setup.clock = [] { return std::chrono::system_clock::now().time_since_epoch().count(); };

    Engine engine(std::move(setup));
    defineGame(options.language == "chinese" ? languageSetting::chinese : languageSetting::english);
    scenes().load(scene::kTitle);
    engine.run();
}

} // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App app("Vell, a card roguelike", "vell");
    app.add_option("--language", options.language, "The language of all texts")
        ->check(CLI::IsMember({"english", "chinese"}));
    app.add_option("--profile", options.profile, "Keep settings, unlocks, log and screenshots here")
        ->type_name("DIR");
    app.add_flag("--verbose", options.verbose, "Show the developer's log on the console");
    app.set_version_flag("--version", "Vell " VELL_VERSION);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        return app.exit(helpOrVersion);
    }
    play(options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "vell: {}\n", error.what());
    return EXIT_FAILURE;
}
