#pragma once

/// What the sensible player thinks of cards, gear and the party's state. All of it needs a hero.

#include "bot/forecast.h"
#include "run/gear.h"
#include "run/gear_data.h"

namespace vell {
struct Artifact;
}

namespace vell::bot {

/// A card that is worth less than this is better burnt.
inline constexpr float kWorthOfDeadCard = 0.1f;

/// Compares cards with those that the hero owns.
class CardAppraiser {
public:
    CardAppraiser();

    /// 1 is an average card of the deck, and 0 one that adds nothing.
    float worthOf(const SkillTile* card) const { return gainOf(card) / averageGain_; }
    /// Null when the deck is empty.
    const SkillTile* worstOwned() const { return worst_; }

private:
    float gainOf(const SkillTile* card) const;

    Forecast forecast_ = Forecast::forHero();
    /// The deck's best attacks, beside which a card has to prove itself.
    Board board_;
    float averageGain_ = 1;
    const SkillTile* worst_ = nullptr;
};

/// In points of the hero's main attribute.
float worthOf(const Gear& gear);
/// Over what the hero wears in its place; negative when it is worse.
float gainFrom(const Gear& gear);
/// From 0 to 1.
float worthOf(const Artifact& artifact);

struct GearMove {
    Ref<Gear> gear;
    Ref<GearData> slot;
};
/// The next drag towards the hero wearing the best of each kind, the first ally the second best, and so on.
std::optional<GearMove> nextGearMove();
/// The slots that hold gear which nobody wears.
std::vector<Ref<GearData>> spareGear();

/// The share of the hero's hit points that is left.
float heroHealth();

} // namespace vell::bot
