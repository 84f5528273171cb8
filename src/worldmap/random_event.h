#pragma once

#include "services/prelude.h"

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

/// The definition of one event.
struct RandomEvent {
    eventType typeOfEvent = eventType::alienStatue;
    /// The row of its texts in the events table.
    int eventID = 0;
    const Sprite* eventImg = nullptr;

    void read(Fields& fields);
};

} // namespace vell
