#pragma once

#include "engine/platform/window.h"

#include <dlfcn.h>
#include <link.h>

namespace engine::test {

/// Mesa keeps a little memory in globals, which the leak checker would find lost once the driver is unloaded.
/// Keeping it loaded needs no suppression, so a test that draws is still checked for leaks of our own.
inline void keepLibrariesLoaded() {
    std::vector<std::string> files;
    const auto note = [](dl_phdr_info* library, std::size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    ::dl_iterate_phdr(note, &files);
    for (const std::string& file : files) ::dlopen(file.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

/// The real renderer without a screen, drawing only when a picture is asked for.
inline std::unique_ptr<Window> offscreenWindow(WindowOptions options = {}) {
    options.offscreen = true;
    options.drawOnDemand = true;
    auto window = std::make_unique<Window>(std::move(options));
    keepLibrariesLoaded();
    return window;
}

} // namespace engine::test
