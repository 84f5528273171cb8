#pragma once

#include "services/prelude.h"

namespace vell {

class Item;

/// One place for a card, in the grid, the backpack or the hand, with the rules for dropping a card on it.
/// A drop that breaks a rule changes nothing.
class SlotData : public Component {
public:
    /// Its index in `Fill::slots`.
    int id = 0;
    Ref<Item> itemInSlot;

    /// Whether dropping `card` here would move it.
    bool accepts(const Item& card) const;
    /// Makes `card` this slot's card and first child, under its markers. The caller empties the slot it came
    /// from.
    void hold(Ref<Item> card);
    /// Empties the slot and returns what it held. The caller finds the card a new parent.
    Ref<Item> take();

    /// Makes the copies that a card owes when it is committed from the hand.
    void checkAbilityWhenChosen();

    void onDrop(const PointerEvent& event) override;

private:
    /// Empty when no rule forbids the drop.
    std::string_view refusal(const Item& card) const;
};

} // namespace vell
