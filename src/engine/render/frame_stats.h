#pragma once

namespace engine {

/// What one frame cost.
struct FrameStats {
    int drawCalls = 0;
    int quads = 0;
    /// Pictures and glyphs sent to the graphics device.
    int uploads = 0;
};

} // namespace engine
