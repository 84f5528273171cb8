#pragma once

#include "services/prelude.h"

namespace vell {

/// The controller of the world map. It counts the windows that lie over the map, and ignores clicks while
/// there are any and for a moment after the last has closed.
class GridClickDetector : public Component {
public:
    /// Counts one window more, or one fewer but never fewer than none.
    void setWindowOpen(bool on);

    int windowsOpen = 0;
    /// Seconds for which clicks are still ignored.
    float delayTimer = 0;
    Ref<Object> ourCamera;
};

/// Tells the map, if there is one, that a window has opened over it or closed.
void setMapWindowOpen(bool on);

} // namespace vell
