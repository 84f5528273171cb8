/*
 * Builds the armory: six stalls, an artifact shelf and two services, rerolling and selling. Each
 * stall joins a gear slot, a GearSheet that lists what lies in it and a cover for when it is
 * empty. Clicks on the price, reroll and sell buttons go to ShopController. The sheet and the
 * cover watch the slot themselves, so nothing has to tell them when its gear changes.
 */
#include "engine/core/enum_names.h"
#include "scenes/encounters/shop_pieces.h"
#include "scenes/inventory/gear_widgets.h"

#include <array>

namespace vell::shop {
namespace {

using namespace theme;

constexpr std::array kColumns{gearType::Helmet, gearType::Chest, gearType::Weapon};
constexpr int kRows = 2;
constexpr Vec2 kStallSize{276, 180};
constexpr float kStallGap = 12;
constexpr int kFirstRerollPrice = 50;

/// Lists the main figures of the gear in a slot, so that wares can be compared at a glance. The tooltip tells
/// the rest.
class GearSheet : public Component {
public:
    explicit GearSheet(Ref<GearData> slot) : slot_(slot) {}

    void onLateUpdate() override {
        // Rebuilds the list only when the slot holds another gear than before; an emptied slot
        // leaves an empty list.
        if (shown_ == slot_->GearInSlot) return;
        shown_ = slot_->GearInSlot;
        object()->destroyChildren();
        if (shown_) list(*shown_);
    }

private:
    void list(const Gear& gear) {
        if (gear._gearType == gearType::Weapon) {
            // Damage 5 with a randomRange of 3 shows as 5-8.
            figure("Icons/weapon", fmt::format("{}-{}", gear.damage, gear.damage + gear.randomRange));
        } else {
            bonus("Icons/health", gear.hpBonus);
        }
        bonus("Icons/strength", gear.strBonus);
        bonus("Icons/agility", gear.agilBonus);
        bonus("Icons/intelligence", gear.intBonus);
        bonus("Icons/wisdom", gear.wisBonus);
    }

    void bonus(std::string_view icon, int points) {
        // 3 shows as +3 and -2 as -2, while a bonus of 0 takes up no line.
        if (points != 0) figure(icon, fmt::format("{:+}", points));
    }

    void figure(std::string_view icon, std::string value) {
        const Ref<Object> line = box(object(), "Figure", sized(110, 24));
        picture(line, icon, {anchor::kLeft, {}, {22, 22}});
        label(line, Type::Number, {}, filling({30, 0, 0, 0}), anchor::kLeft)->text = std::move(value);
    }

    Ref<GearData> slot_;
    Ref<Gear> shown_;
};

void buildStall(Ref<ShopController> shop, Ref<Object> stalls, gearType type) {
    const Ref<Object> stall = panel(stalls, "Stall", {}, "UI/well")->object();
    // The number is the count before this slot is added, so an empty list starts with ShopGear0.
    const std::string name = fmt::format("ShopGear{}", shop->shopGeneratedGear.size());
    const Ref<GearData> slot = gearSlot(stall, name, type, anchor::kLeft, {72, 26});
    slot->object()->setLocalScale(1.2f);
    // buyGearButton has to know which slot was clicked, so the lambda carries it along.
    slot->priceBtn->get<Button>()->clicked.connect([shop, slot] { shop->buyGearButton(slot); });
    shop->shopGeneratedGear.push_back(slot);

    // The enumerator's name is part of the text's name, so a new gearType needs a text of its own.
    label(stall, Type::Heading, fmt::format("gear.{}", enumName(type)),
          {anchor::kTopLeft, {144, -14}, {124, 30}}, anchor::kLeft);
    // The insets leave 144 pixels on the left for the slot and 48 at the top for the heading,
    // which ends at 14 + 30 = 44.
    const Ref<LineLayout> figures = column(stall, "Figures", filling({144, 8, 8, 48}), 1);
    figures->alignment = anchor::kTopLeft;
    figures->object()->add<GearSheet>(slot);
    // It also keeps the party's gear from being dropped into the empty slot.
    coverWhile(stall, "shop.sold", [slot] { return !slot->GearInSlot; });
}

} // namespace

void buildArmory(Ref<ShopController> shop) {
    const Window armory =
        window(shop, ShopType::Armory, "Shops/armory", &ShopController::enableWpnShopWindow);
    shop->wpnShopWindow = armory.root;

    const Ref<Object> stalls = box(armory.counter, "Stalls", filling());
    stalls->add<GridLayout>(kStallSize, Vec2{kStallGap});
    for (int line = 0; line < kRows; ++line) {
        for (const gearType type : kColumns) buildStall(shop, stalls, type);
    }
    shop->recruitShopArtifactGenerator = shelf(armory.counter, "ArmoryArtifact");

    const Ref<Object> offers = services(armory.counter, 2);
    const Ref<Button> reroll = service(offers, "RerollGear", "Icons/reroll", "shop.rerollGear");
    reroll->clicked.connect(shop, &ShopController::rerollShopGear);
    // The controller's price and the tag start from the same constant, so that they agree.
    shop->gearRerollPrice = kFirstRerollPrice;
    shop->reRollPriceText = priceTag(reroll, kFirstRerollPrice);
    shop->rerollSfx = resources().sound("Interface/reroll");
    service(offers, "SellGear", "Icons/sell", "shop.sell")
        ->clicked.connect(shop, &ShopController::openPlayerInventoryToSell);
}

} // namespace vell::shop
