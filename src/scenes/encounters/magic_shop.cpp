/*
 * Builds the magic shop's window and wires its buttons to the ShopController, which does the
 * buying, rerolling and upgrading. The window comes first, because the card row, the artifact
 * shelf and the service buttons all hang on the counter it returns. The controller also receives
 * the card holders, the artifact shelf and the window's root, so this code keeps no state of its
 * own.
 */
#include "run/top_bar.h"
#include "scenes/encounters/shop_pieces.h"
#include "scenes/inventory/gear_widgets.h"
#include "scenes/theme/card_face.h"
#include "services/sound_manager.h"

namespace vell::shop {
namespace {

using namespace theme;

constexpr int kCardsOnSale = 3;
constexpr float kCardGap = 56;

void buildCardHolder(Ref<ShopController> shop, Ref<Object> cards) {
    // The number is the list's length before the push below. From an empty list, three calls give
    // ShopCard0, ShopCard1 and ShopCard2; without that push the names would repeat.
    const std::string name = fmt::format("ShopCard{}", shop->shopGeneratedTiles.size());
    const Ref<ShopSpellTile> face = addCardFace(cards, name);
    // Here the button shows a price, so it has the coin that the other wares have.
    const Ref<Button> buy = priceButton(face->object(), name + "Price");
    buy->object()->place(anchor::kBottom, {0, -kCardButtonRoom}, {120, 48});
    buy->clicked.connect([shop, face] { shop->buySpellTileButton(face); });
    face->priceBtn = buy->object();
    face->priceTxt = buy->object()->getInChildren<Text>();
    // The test is for the tile itself, so a holder that has not been filled is covered just like
    // one whose tile was bought.
    coverWhile(face->object(), "shop.sold", [face] { return !face->skillTile; });
    shop->shopGeneratedTiles.push_back(face);
}

void buildServices(Ref<ShopController> shop, Ref<Object> counter) {
    // Four buttons in two columns make two rows: 2 * 60 for the buttons and 20 between them is
    // 140, which fits the area's height of 156.
    const Ref<Object> offers = services(counter, 2);
    const Ref<Button> upgrade = service(offers, "UpgradeCards", "Icons/upgrade", "shop.upgrade");
    upgrade->clicked.connect(shop, &ShopController::shopUpgradeCards);
    priceTag(upgrade, ShopController::kUpgradePrice);

    const Ref<Button> reroll = service(offers, "RerollCards", "Icons/reroll", "shop.rerollCards");
    reroll->clicked.connect(shop, &ShopController::rollNewSpellShopCards);
    reroll->clicked.connect(RunData::soundManager, &SoundManager::clickNormal);

    const Ref<Button> burn = service(offers, "BurnCards", "Icons/burn", "shop.burn");
    burn->clicked.connect(shop, &ShopController::shopBurnCards);
    priceTag(burn, ShopController::kBurnPrice);

    service(offers, "ViewCards", "Icons/cards", "shop.viewCards")
        ->clicked.connect(RunData::topBar, &TopBar::openCardView);
}

} // namespace

void buildMagicShop(Ref<ShopController> shop) {
    const Window magic =
        window(shop, ShopType::MagicShop, "Shops/magic", &ShopController::enableSplShopWindow);
    shop->spellShopWindow = magic.root;

    const Ref<Object> cards =
        row(magic.counter, "Cards", {anchor::kTop, {}, {kCounterSize.x, kCardFaceSize.y}}, kCardGap)
            ->object();
    for (int card = 0; card < kCardsOnSale; ++card) buildCardHolder(shop, cards);
    shop->cardShopArtifactGenerator = shelf(magic.counter, "MagicArtifact");
    buildServices(shop, magic.counter);
}

} // namespace vell::shop
