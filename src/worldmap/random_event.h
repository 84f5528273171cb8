#pragma once

namespace vell {

/// The kind of a random event, which decides what its answers cost and earn.
enum class eventType {
    alienStatue,
    sacrifice,
    floatOrb,
    dreamMerchant,
    lonelyWoman,
    goblinCarnival,
    fallenGladiator,
    magicalWoman,
    sneakyAlleyGuy,
};

} // namespace vell
