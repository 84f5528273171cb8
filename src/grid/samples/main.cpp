#include "engine/core/error.h"
#include "engine/engine.h"
#include "engine/platform/window.h"
#include "engine/scene/scenes.h"
#include "grid/samples/catalog.h"
#include "grid/samples/frame/menu.h"
#include "grid/samples/frame/visitor.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdlib>

namespace {

using namespace samples;

const Sample& sampleNamed(const std::string& name) {
    const Sample* sample = findSample(name);
    if (!sample) throw FatalError(fmt::format("there is no sample \"{}\"; try --list", name));
    return *sample;
}

void list() {
    for (const Sample& sample : allSamples()) fmt::print("{:<24}{}\n", sample.name, sample.description);
}

void show(std::string_view scene) {
    Engine engine({.display = std::make_unique<Window>(WindowOptions{.title = "Vell samples"}),
                   .clock = [] { return std::chrono::system_clock::now().time_since_epoch().count(); }});
    // Some samples tell on the console what they notice.
    openLog({}, true);
    defineSamples();
    scenes().load(scene);
    engine.run();
}

void photograph(const Sample& sample, const std::string& file) {
    Visitor visitor(std::make_unique<Window>(WindowOptions{.offscreen = true, .drawOnDemand = true}));
    visitor.tour(sample);
    if (!static_cast<Window&>(display()).readPixels().save(file))
        throw FatalError(fmt::format("{} cannot be written", file));
}

} // namespace

int main(int argc, char** argv) try {
    std::string name;
    std::string screenshot;
    bool listing = false;
    CLI::App app("Samples of Vell's cell grid and fog of war", "vell-samples");
    CLI::Option* named = app.add_option("NAME", name, "The sample to open in place of the menu");
    app.add_flag("--list", listing, "Print the samples' names and what each shows");
    const CLI::Option* photographing =
        app.add_option("--screenshot", screenshot, "Save a picture of the sample in use; needs no display")
            ->type_name("FILE")
            ->needs(named);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    }

    if (listing)
        list();
    else if (*photographing)
        photograph(sampleNamed(name), screenshot);
    else
        show(*named ? sampleNamed(name).name : kMenuScene);
    return loggedErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "vell-samples: {}\n", error.what());
    return EXIT_FAILURE;
}
