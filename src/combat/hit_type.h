#pragma once

namespace vell {

/// What kind of blow a hit is.
struct HitType {
    bool physical = false;
    bool magical = false;
    /// Passes resistances, block and barriers.
    bool pure = false;
    bool projectile = false;
};

} // namespace vell
