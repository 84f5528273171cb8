#pragma once

#include "services/prelude.h"

namespace vell {

/// The table's share of the screen's height, in design pixels from the bottom.
inline constexpr float kTableHeight = 300;

/// The table's place among what the fight's camera draws.
inline constexpr int kTableDrawOrder = 50;

/// The `startOrder` of the table's managers. The grid, the deck and the queue start before anything left at
/// 0; the piles start last, because they deal the first hand and call on the hero's artifacts.
inline constexpr int kGridStartOrder = -10;
inline constexpr int kPilesStartOrder = 10;

/// Builds the lower part of the fight's screen on a canvas in the world of `camera`, and adds `Fill`, `Deck`,
/// `Queue` and `TileGenerator` to `gameManager`. Returns the canvas's object.
///
/// The table's top edge lies `kTableHeight` above the bottom of a 16:9 view, on a taller screen too: there
/// the table reaches further down.
Ref<Object> buildFightTable(Ref<Object> gameManager, Ref<Camera> camera);

} // namespace vell
