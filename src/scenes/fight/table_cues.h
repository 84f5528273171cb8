#pragma once

/// What tells the player how the round stands: who is acting, which card is playing and what to do next.
/// All of it only watches the fight.

#include "services/prelude.h"

#include <functional>

namespace vell {

/// It is the player's turn, with a card in the hand and a placement left.
bool isCardToBePlaced();
/// It is the player's turn, and nothing is left to place.
bool isReadyToAttack();

/// A frame around `widget` that pulses for as long as `condition` holds.
void beckonWhile(Ref<Object> widget, std::function<bool()> condition);

/// Lets `line` stand in for the placement prompt whenever there is nothing to place.
void tellPhase(Ref<Text> line);

/// Holds up the card that is playing, which the sweep has already dimmed. `layer` lies over the grid.
void addSpotlight(Ref<Object> layer);

} // namespace vell
