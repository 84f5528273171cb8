#pragma once

/// The card face that the tooltip, the card viewer, the rewards and the shop all show.

#include "tiles/shop_spell_tile.h"

namespace vell {

inline constexpr Vec2 kCardFaceSize{232, 320};
/// The face's price button and deck buttons hang this far below its rectangle.
inline constexpr float kCardButtonRoom = 52;

/// Makes `object` a blank face of `kCardFaceSize`, for `setTile` to fill. It catches the pointer. Its buttons
/// are named "Price", "AddToDeck" and "RemoveFromDeck".
Ref<ShopSpellTile> buildCardFace(Ref<Object> object);

/// A new blank face in the middle of `parent`.
Ref<ShopSpellTile> addCardFace(Ref<Object> parent, std::string name);

/// The template of the same.
const Prefab* cardFaceTemplate();

} // namespace vell
