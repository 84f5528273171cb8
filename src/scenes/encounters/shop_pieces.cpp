/*
 * Holds the building blocks that the shops share: the window with its keeper, the artifact shelf,
 * the grid of service buttons, price tags and covers. A shop calls window first and passes the
 * counter it returns to shelf and services; service then fills the area that services made, and
 * priceTag adds to a finished button. Sizes derive from the counter and the shelf, so changing one
 * of those constants moves the rest.
 */
#include "scenes/encounters/shop_pieces.h"

#include "engine/core/enum_names.h"
#include "scenes/inventory/artifact_widgets.h"

namespace vell::shop {
namespace {

using namespace theme;

// The width is used up exactly: margin 28, keeper 304, margin 28, counter 852 and margin 28 make
// 1240. Change it together with kCounterSize.
constexpr Vec2 kWindowSize{1240, 612};
constexpr Vec2 kKeeperSize{304, 376};
constexpr float kMargin = 28;

constexpr int kArtifactsOnShelf = 2;
constexpr Vec2 kShelfSize{236, 156};
constexpr float kGap = 10;
constexpr float kServiceHeight = 60;

} // namespace

Window window(Ref<ShopController> shop, ShopType type, std::string_view keeper,
              void (ShopController::*enable)(bool)) {
    // The enumerator's name also forms the text keys and the button's name. If it reads MagicShop,
    // the keys are shop.MagicShop and shop.MagicShop.greeting and the button is LeaveMagicShop, so
    // renaming the enumerator means renaming the texts.
    const std::string name(enumName(type));
    const Dialog frame = dialog(shop->object(), name, "shop." + name, kWindowSize, {0, -40});
    picture(frame.panel, keeper, {anchor::kTopLeft, {kMargin, -kDialogHeader}, kKeeperSize});
    label(frame.panel, Type::Body, "shop." + name + ".greeting",
          {anchor::kBottomLeft, {kMargin + 8, 92}, {kKeeperSize.x - 16, 92}})
        ->color = kIvoryDark;
    button(frame.panel, "Leave" + name, "shop.leave",
           {anchor::kBottomLeft, {kMargin, kMargin}, {kKeeperSize.x, 56}}, ButtonKind::Main)
        ->clicked.connect([shop, enable] { std::invoke(enable, *shop, false); });
    return {frame.root,
            box(frame.panel, "Counter", {anchor::kBottomRight, {-kMargin, kMargin}, kCounterSize})};
}

Ref<ChooseArtifacts> shelf(Ref<Object> counter, const std::string& name) {
    const Ref<Object> well =
        panel(counter, "Shelf", {anchor::kBottomLeft, {}, kShelfSize}, "UI/well")->object();
    return artifactShelf(well, name, filling(Insets::all(12)), kArtifactsOnShelf);
}

Ref<Object> services(Ref<Object> counter, int columns) {
    const Vec2 size{kCounterSize.x - kShelfSize.x - 2 * kGap, kShelfSize.y};
    const Ref<Object> area = box(counter, "Services", {anchor::kBottomRight, {}, size});
    // The gaps between columns come off before dividing. For two columns the area is 852 - 236 -
    // 20 = 596 wide, and a cell is (596 - 10) / 2 = 293. The count of columns must be at least 1.
    const Vec2 cell{(size.x - kGap * (columns - 1)) / columns, kServiceHeight};
    const Ref<GridLayout> grid = area->add<GridLayout>(cell, Vec2{kGap, 2 * kGap});
    grid->constraint = GridLayout::Constraint::FixedColumnCount;
    grid->constraintCount = columns;
    grid->alignment = anchor::kCenter;
    return area;
}

Ref<Button> service(Ref<Object> area, std::string name, std::string_view icon, const Caption& caption) {
    const Ref<Button> offer = button(area, std::move(name), caption, {});
    const Ref<Text> text = offer->object()->getInChildren<Text>();
    setType(*text, Type::Number);
    text->fontSize = 20;
    text->alignment = anchor::kLeft;
    // The emblem ends at 14 + 32 = 46, so a left inset of 54 keeps the caption 8 units clear of
    // it.
    text->object()->stretch({54, 4, 10, 2});
    picture(buttonFace(offer), icon, {anchor::kLeft, {14, 1}, {32, 32}});
    return offer;
}

Ref<Text> priceTag(Ref<Button> service, int price) {
    const Ref<Object> face = buttonFace(service);
    // The amount takes the last 8 + 42 = 50 units, so the coin at 54 stands 4 units before it. The
    // number is written once; a price that changes later has to be set through the returned text.
    picture(face, "Icons/gold", {anchor::kRight, {-54, 1}, {24, 24}});
    const Ref<Text> amount =
        label(face, Type::Number, {}, {anchor::kRight, {-8, 1}, {42, 28}}, anchor::kLeft);
    amount->color = kGiltLight;
    amount->text = std::to_string(price);
    return amount;
}

void coverWhile(Ref<Object> holder, const Caption& notice, std::function<bool()> condition) {
    const Ref<Object> cover = panel(holder, "Cover", filling(), "UI/panel_plain")->object();
    label(cover, Type::Heading, notice, filling(Insets::all(20)))->color = kIronLight.withAlpha(0.7f);
    showWhile(cover, std::move(condition));
}

} // namespace vell::shop
