#pragma once

/// What the game costs as a process, which no benchmark inside a running one can tell. Each measure prints
/// its figures, and throws when it cannot be taken.

#include <functional>

namespace footprint {

/// These three need an X display.
void measureLaunch();
void measurePacing();
void measureMinimised();

/// Peak memory and the longest frames.
void measureWholeRun();

struct Cost {
    double seconds = 0;
    double processorSeconds = 0;
    double peakMegabytes = 0;
};

/// Runs `work` in a new process. The caller must never have opened a window itself.
Cost costOf(const std::function<void()>& work);

/// Opens an OpenGL window of the game's size and shows one cleared frame.
void showEmptyWindow(bool offscreen);

} // namespace footprint
