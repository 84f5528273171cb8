/*
 * Furnishes pieces of gear, the slots that hold them and the price buttons below slots. The
 * builders lay out the fixed parts once, and small components work out the rest for themselves:
 * the gems from the gear's rarity, the glow from what is being dragged, the coin from the
 * caption's text. Code that sets a price therefore changes only the text and whether the button is
 * shown. Slots of a given type and stash slots go through the same furnishing step and differ in
 * type, name and placing.
 */
#include "scenes/inventory/gear_widgets.h"

#include "engine/input/pointer.h"

#include <array>
#include <cctype>

namespace vell {
namespace {

using namespace theme;

/// By `gearType`.
constexpr std::array kSlotIcons{"Icons/helmet", "Icons/chest", "Icons/weapon"};

/// Marks gear with one gem for each step of rarity, in the rarity's colour.
class RarityGems : public Component {
public:
    void onStart() override {
        constexpr std::array kColors{0xffffffu, 0x5df05au, 0x4a9bf5u, 0xb070ffu, 0xff9a2eu, 0xff4848u};
        // Read once, so the rarity must be set before onStart; a later change leaves the gems as
        // they are. Rank 3 gives three gems in 0xb070ff, and rank 0 gives none, so the first
        // colour is never drawn. With a gem to draw, a rank above 5 makes at() throw.
        const int rank = static_cast<int>(sibling<Gear>()->_gearRarity);
        const Ref<LineLayout> gems = row(object(), "Rarity", {anchor::kBottom, {0, -5}, {0, 15}}, -2);
        for (int gem = 0; gem < rank; ++gem) {
            picture(gems->object(), "UI/gem", sized(15, 15), Color::hex(kColors.at(rank)));
        }
    }
};

/// Lights a slot while gear that it would accept is being dragged.
class DropHint : public Component {
public:
    DropHint(Ref<GearData> slot, Ref<Image> glow) : slot_(slot), glow_(glow) {}

    void onLateUpdate() override {
        const Ref<Object> dragged = pointer().dragged();
        const Ref<Gear> gear = dragged ? dragged->get<Gear>() : nullptr;
        // Gear that already lies in this slot does not light it, since dropping it there would
        // change nothing.
        glow_->setEnabled(gear && gear != slot_->GearInSlot && slot_->accepts(*gear));
    }

private:
    Ref<GearData> slot_;
    Ref<Image> glow_;
};

class CoinBeforeNumber : public Component {
public:
    CoinBeforeNumber(Ref<Text> caption, Ref<Image> coin) : caption_(caption), coin_(coin) {}

    void onLateUpdate() override {
        // Only the first character counts. The cast is needed because isdigit is undefined for
        // negative values, which a char of translated text can have.
        const bool isNumber = std::isdigit(static_cast<unsigned char>(caption_->text[0])) != 0;
        // The coin's enabled flag doubles as the memory of the last state, so the caption is
        // stretched again only when it turns from words to a number or back.
        if (isNumber == coin_->enabled()) return;
        coin_->setEnabled(isNumber);
        caption_->object()->stretch({isNumber ? 30.0f : 6.0f, 2, 6, 0});
    }

private:
    Ref<Text> caption_;
    Ref<Image> coin_;
};

Ref<GearData> furnishSlot(Ref<Object> object, gearType type) {
    object->add<Image>(resources().sprite("UI/slot"))->catchesPointer = true;
    const Ref<GearData> slot = object->add<GearData>();
    slot->slotGearType = type;
    // `Any` has no picture in kSlotIcons, so it must not reach the lookup.
    if (type != gearType::Any) {
        picture(object, kSlotIcons.at(static_cast<int>(type)), sized(44, 44), kIron.withAlpha(0.45f));
    }
    const Ref<Image> glow = picture(object, "UI/slot_glow", filling(Insets::all(-6)), kGood);
    glow->setEnabled(false);
    object->add<DropHint>(slot, glow);

    slot->priceBtn = priceButton(object, object->name + "Price")->object();
    slot->priceTxt = slot->priceBtn->getInChildren<Text>();
    return slot;
}

} // namespace

void buildGear(Ref<Object> gear) {
    gear->setSize(kGearSize);
    gear->add<Image>()->catchesPointer = true;
    gear->add<CanvasGroup>();
    const Ref<Gear> item = gear->add<Gear>();
    item->pickUpGear = resources().sound("Gear/pickup");
    item->dropGear = resources().sound("Gear/drop");
    gear->add<RarityGems>();
}

void buildStashSlot(Ref<Object> slot) {
    // The name is set first because furnishSlot derives the price button's name from it. It uses
    // the sibling index, so the slot must already be under its parent.
    slot->name = fmt::format("StashSlot{}", slot->siblingIndex());
    slot->setSize(kGearSlotSize);
    furnishSlot(slot, gearType::Any);
}

Ref<GearData> gearSlot(Ref<Object> parent, std::string name, gearType type, Vec2 at, Vec2 offset) {
    const Ref<Object> object = box(parent, std::move(name), {.size = kGearSlotSize});
    object->setAnchors({at, at});
    object->setAnchoredPosition(offset);
    return furnishSlot(object, type);
}

Ref<Button> priceButton(Ref<Object> parent, std::string name) {
    // The button is moved down by its own height, so its top edge meets the lower edge of
    // `parent`.
    const Ref<Button> price =
        button(parent, std::move(name), {}, {anchor::kBottom, {0, -kPriceButtonSize.y}, kPriceButtonSize});
    const Ref<Text> caption = price->object()->getInChildren<Text>();
    setType(*caption, Type::Number);
    caption->color = kGiltLight;
    const Ref<Image> coin = picture(buttonFace(price), "Icons/gold", {anchor::kLeft, {9, 1}, {24, 24}});
    // Starts disabled to match a caption without a number; the first number then switches on the
    // coin and makes room for it.
    coin->setEnabled(false);
    price->object()->add<CoinBeforeNumber>(caption, coin);
    price->object()->setActive(false);
    return price;
}

} // namespace vell
