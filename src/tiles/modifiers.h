#pragma once

/// The combo rules: how a card that plays changes other cards of the grid. What it gives lasts until the next
/// sweep begins, an upgrade until the fight ends. A rule that finds no card does nothing.

namespace vell {

class ExecutableSkillTile;

/// Applies every rule of `modifier`, which is playing from `slotID`. It runs once for each attack.
void applyModifiers(ExecutableSkillTile& modifier, int slotID);

} // namespace vell
