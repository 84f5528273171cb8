#pragma once

#include "run/gear.h"

namespace vell {

/// A slot for one item of gear: in the party's inventory, in a shop or in the reward window. A drop that
/// breaks its rules is ignored without a message.
class GearData : public Component {
public:
    /// Puts `gear` into this slot.
    void hold(Ref<Gear> gear);
    /// Whether dropping `gear` here would be accepted.
    bool accepts(const Gear& gear) const;

    /// Shows `value`, less the hero's discount, as the price.
    void setPrice(int value);

    /// Refreshes the top bar, and shows the stats of the party member who wears this slot.
    void findGearToPlayerUpdate();

    void onDrop(const PointerEvent& event) override;

    Ref<Gear> GearInSlot;
    /// What it accepts while empty; for a shop's slot, what it sells.
    gearType slotGearType = gearType::Any;
    Ref<Gear> droppedGear;
    int price = 0;

    Ref<Text> priceTxt;
    /// The buy, sell or reroll button: a `Button` with a text among its children.
    Ref<Object> priceBtn;
};

} // namespace vell
