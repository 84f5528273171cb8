#pragma once

#include "services/prelude.h"

#include <vector>

namespace vell {

class TopBarUnit;

/// The top bar's row of party widgets, one for each place in the party.
class TopBarUnitInfoHolder : public Component {
public:
    /// Recomputes every member's stats and shows them. Call it after anything that changes the party, its
    /// gear, hit points, experience or levels.
    void updateBars();

    std::vector<Ref<TopBarUnit>> topBarUnits;
};

} // namespace vell
