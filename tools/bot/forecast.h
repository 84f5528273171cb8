#pragma once

#include "tiles/skill_tile.h"

#include <optional>

namespace vell::bot {

/// The card in each cell of the grid, in reading order, then in each place of the backpack; null for none.
using Board = std::vector<const SkillTile*>;

/// A player's rough idea of what a board will achieve, in points of damage.
///
/// It follows the sweep in outline, with position rules, modifiers and mana, and puts a price on what is no
/// damage. It leaves out chance, artifacts and resistances, and never touches the game.
struct Forecast {
    struct Swap {
        int from = 0;
        int to = 0;
    };

    /// Whether the card can deal damage to an enemy.
    static bool hits(const SkillTile& card);

    /// For the hero as he is now, against an average group.
    static Forecast forHero();

    /// Of the next two sweeps, so that mana spent in the first is missed in the second.
    float valueOf(const Board& board) const;
    /// The exchange of two places that gains most, if any gains. There is a card at its `from`.
    std::optional<Swap> bestSwap(Board board) const;
    /// The free place in which `card` does most; -1 when there is none.
    int bestPlace(Board board, const SkillTile* card) const;
    /// The value once `card` has been added and the board put in order.
    float valueWith(Board board, const SkillTile* card) const;

    int cells() const { return rows * columns; }

    int rows = 3;
    int columns = 3;
    float physicalPower = 0;
    float magicalPower = 0;
    float mana = 0;
    float manaMax = 0;
    float manaRegen = 0;
    float missingHp = 0;
    float enemies = 2;
    int turn = 2;
    /// The cards that can still hit an enemy in this fight, wherever they lie; 0 when not known.
    int attackers = 0;
    /// Places whose card can neither move nor play.
    std::vector<int> locked;
};

} // namespace vell::bot
