#include "worldmap/grid_click_detector.h"

#include "services/run_data.h"

namespace vell {
namespace {

/// Keeps the click that closes the last window from reaching the map.
constexpr float kClickDelayAfterWindow = 0.5f;

} // namespace

void GridClickDetector::setWindowOpen(bool on) {
    if (on) {
        ++windowsOpen;
        logInfo("adding to open window");
    } else if (--windowsOpen <= 0) {
        windowsOpen = 0;
        delayTimer = kClickDelayAfterWindow;
    }
}

void setMapWindowOpen(bool on) {
    if (RunData::gridClick) RunData::gridClick->setWindowOpen(on);
}

} // namespace vell
