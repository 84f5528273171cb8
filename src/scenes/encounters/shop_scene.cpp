#include "scenes/catalog.h"

#include "scenes/encounters/shop_pieces.h"
#include "scenes/lingering_music.h"

namespace vell {

void buildShopScene() {
    // Recruits wait beside the canvas, and go with the scene unless they are hired.
    const Ref<Object> root = theme::canvas("Shop Canvas", theme::order::kEncounter);
    root->setParent(Object::create("Shops"));

    const Ref<ShopController> controller = root->add<ShopController>();
    controller->shopMusics = {lingeringMusic("Music/shop")};
    controller->buySomething = resources().sound("Interface/buy");
    shop::buildArmory(controller);
    shop::buildMagicShop(controller);
    shop::buildRecruitmentHouse(controller);
}

} // namespace vell
