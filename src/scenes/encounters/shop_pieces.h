#pragma once

/// What the three shops are built from.

#include "scenes/theme/widgets.h"
#include "worldmap/shop_controller.h"

#include <functional>
#include <string>

namespace vell::shop {

/// The part of a window that is left for the wares.
inline constexpr Vec2 kCounterSize{852, 540};

struct Window {
    /// Hidden at first.
    Ref<Object> root;
    Ref<Object> counter;
};

/// A shop's window, with its keeper, his greeting and the button "Leave" + the name of `type`.
Window window(Ref<ShopController> shop, ShopType type, std::string_view keeper,
              void (ShopController::*enable)(bool));

/// The artifact shelf in the counter's bottom left corner.
Ref<ChooseArtifacts> shelf(Ref<Object> counter, const std::string& name);

/// The area beside the shelf, which lays out service buttons in that many columns.
Ref<Object> services(Ref<Object> counter, int columns);
/// A button for that area, with an emblem before its caption.
Ref<Button> service(Ref<Object> area, std::string name, std::string_view icon, const theme::Caption& caption);
/// Shows a price at the end of such a button.
Ref<Text> priceTag(Ref<Button> service, int price);

/// Covers a holder with a notice for as long as `condition` holds.
void coverWhile(Ref<Object> holder, const theme::Caption& notice, std::function<bool()> condition);

void buildArmory(Ref<ShopController> shop);
void buildMagicShop(Ref<ShopController> shop);
void buildRecruitmentHouse(Ref<ShopController> shop);

} // namespace vell::shop
