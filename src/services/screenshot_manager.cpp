/*
 * Looks for a free numbered file name in the profile folder and captures the screen into it;
 * without a profile folder nothing is saved.
 */
#include "services/screenshot_manager.h"

#include "engine/input/input.h"
#include "engine/platform/display.h"
#include "engine/storage/stores.h"

namespace vell {
namespace {
constexpr int kNameCount = 10000;
}

void ScreenShotMngr::onUpdate() {
    if (input().wasReleased(Key::F12) && Instance() == this) TakeScreenshot();
}

void ScreenShotMngr::TakeScreenshot() {
    if (profileFolder().empty()) return;
    // The search starts at a random number and wraps, so 9999 is followed by 0 and each name is
    // tried once.
    const int drawn = rng().range(0, kNameCount);
    for (int i = 0; i < kNameCount; ++i) {
        const auto file = profileFolder() / fmt::format("{}Screenshot.png", (drawn + i) % kNameCount);
        std::error_code unknown;
        if (std::filesystem::exists(file, unknown)) continue;
        display().captureScreenshot(file);
        return;
    }
    logError("every screenshot name in {} is taken", profileFolder().string());
}

} // namespace vell
