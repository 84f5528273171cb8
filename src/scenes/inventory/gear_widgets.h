#pragma once

/// Gear and its slots, for the inventory, the shops and the reward window.

#include "run/gear_data.h"
#include "scenes/theme/widgets.h"

namespace vell {

inline constexpr Vec2 kGearSize{70, 70};
inline constexpr Vec2 kGearSlotSize{78, 78};
/// It hangs below its slot, outside the slot's rectangle.
inline constexpr Vec2 kPriceButtonSize{90, 44};

/// Furnishes a piece of gear, for the generator to fill in.
void buildGear(Ref<Object> gear);
/// Furnishes a slot that takes any gear.
void buildStashSlot(Ref<Object> slot);

/// A slot of `kGearSlotSize` whose middle is `offset` from the point `at` of its parent. Its price button,
/// named `name` + "Price", is hidden and bound to nothing.
Ref<GearData> gearSlot(Ref<Object> parent, std::string name, gearType type, Vec2 at = anchor::kCenter,
                       Vec2 offset = {});

/// A hidden button that hangs below `parent`. A coin stands before its text while that is a number.
Ref<Button> priceButton(Ref<Object> parent, std::string name);

} // namespace vell
