#pragma once

/// The draw behind every random card reward.

#include <optional>
#include <vector>

namespace vell {

/// The skill ID of the curse, which events give by name and no draw ever does.
inline constexpr int kCurseCard = 29;

/// A random position in `RunData::UnlockedFindableSkills` whose card is neither the curse nor one
/// of `excludedIDs`; nothing when there is no such card.
std::optional<int> drawFindableCard(const std::vector<int>& excludedIDs = {});

} // namespace vell
