#include "run/findable_cards.h"

#include "services/prelude.h"
#include "services/run_data.h"

#include <algorithm>

namespace vell {

std::optional<int> drawFindableCard(const std::vector<int>& excludedIDs) {
    // The list comes from the save file: it may be too short for a draw.
    const std::vector<int>& unlocked = RunData::UnlockedFindableSkills;
    const auto canOffer = [&excludedIDs](int id) { return id != kCurseCard && !contains(excludedIDs, id); };
    if (std::ranges::none_of(unlocked, canOffer)) return std::nullopt;

    while (true) {
        const int position = rng().range(0, countOf(unlocked));
        if (canOffer(unlocked[position])) return position;
    }
}

} // namespace vell
