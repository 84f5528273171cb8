/*
 * Builds the recruitment house: a room with recruits for hire on the left, a room for resurrecting
 * the fallen on the right, and a hint line below. Clicks go to the ShopController, while covers,
 * arrows and hints follow conditions on the party and the holders. Those conditions are handed
 * over as functions and read the current lists when called, so a hire or a death needs no call
 * back into this code. The holders are shared with the controller, which gets them in
 * shopGeneratedRecruits and currentResUnit.
 */
#include "run/hero_tuning.h"
#include "run/player_inventory.h"
#include "scenes/encounters/shop_pieces.h"
#include "scenes/theme/celebration.h"
#include "scenes/theme/recruit_card.h"
#include "services/ui_behaviours.h"

namespace vell::shop {
namespace {

using namespace theme;

constexpr int kRecruitsOnOffer = 2;
// With the hint line's 56 units this makes 524 of the counter's 540, so 16 are left between the
// rooms and the hint.
constexpr float kRoomHeight = 468;
constexpr float kHiringWidth = 524;
constexpr float kRoomGap = 16;
constexpr float kSparkleTime = 2;

bool anyoneFallen() {
    return !RunData::playerInv->deadPlayerUnits.empty();
}

bool isPartyFull() {
    return countOf(RunData::playerInv->playerUnits) >= PlayerInventory::kMaxPartySize;
}

/// A titled well; it returns the row for its cards.
Ref<Object> room(Ref<Object> counter, const char* title, Vec2 corner, float width) {
    const Ref<Object> well = panel(counter, "Room", {corner, {}, {width, kRoomHeight}}, "UI/well")->object();
    label(well, Type::Heading, title, {anchor::kTop, {0, -16}, {width - 20, 36}});
    // The title ends 16 + 36 = 52 units below the top edge, so starting the cards at 68 leaves a
    // gap of 16.
    return row(well, "Cards", {anchor::kTop, {0, -68}, {width, kRecruitCardSize.y}}, 20)->object();
}

void buildHiring(Ref<ShopController> shop, Ref<Object> counter) {
    const Ref<Object> cards = room(counter, "shop.forHire", anchor::kTopLeft, kHiringWidth);
    for (int index = 0; index < kRecruitsOnOffer; ++index) {
        const Ref<RecruitHolder> holder = addRecruitCard(cards, fmt::format("ShopRecruit{}", index));
        // The click captures its own holder, which tells the controller which of the recruits is
        // meant.
        holder->buyBtn->get<Button>()->clicked.connect([shop, holder] { shop->buyShopRecruit(holder); });
        coverWhile(holder->object(), "shop.hired", [holder] { return !holder->heldRecruit; });
        shop->shopGeneratedRecruits.push_back(holder);
    }
    shop->recruitTemplate = HeroTuning::load().recruit;
    shop->recruitSprites = {resources().sprite("Units/recruit_warrior"),
                            resources().sprite("Units/recruit_wizard")};
    shop->smallTransparentSprite = resources().sprite("UI/blank");
}

// Hangs the arrow on the resurrection card, so currentResUnit must be set before this is called.
// The step goes to cycleAllyRes: -1 for the previous, 1 for the next.
void buildArrow(Ref<ShopController> shop, std::string name, std::string_view icon, Vec2 corner, int step) {
    const Ref<Button> arrow = iconButton(shop->currentResUnit->object(), std::move(name), icon,
                                         {corner, {0, -kRecruitButtonRoom}, {48, 48}});
    arrow->clicked.connect([shop, step] { shop->cycleAllyRes(step); });
    showWhile(arrow->object(), anyoneFallen);
}

void buildResurrection(Ref<ShopController> shop, Ref<Object> counter) {
    const Ref<Object> cards =
        room(counter, "shop.resurrect", anchor::kTopRight, kCounterSize.x - kHiringWidth - kRoomGap);
    // Stored in the controller at once, because buildArrow below finds its parent there.
    const Ref<RecruitHolder> holder = shop->currentResUnit = addRecruitCard(cards, "Resurrection");
    holder->buyBtn->get<Button>()->clicked.connect(shop, &ShopController::rezUnit);
    // The two covers exclude each other. With nobody fallen the first one shows; with someone
    // fallen but no unit in the holder the second asks the player to browse; with a unit in the
    // holder neither shows.
    coverWhile(holder->object(), "shop.noneFallen", [] { return !anyoneFallen(); });
    coverWhile(holder->object(), "shop.browseFallen",
               [holder] { return anyoneFallen() && !holder->heldRecruit; });
    buildArrow(shop, "PreviousFallen", "Icons/back", anchor::kBottomLeft, -1);
    buildArrow(shop, "NextFallen", "Icons/next", anchor::kBottomRight, 1);

    shop->rezUnitSfx = resources().sound("Interface/resurrect");
    shop->rezFx = resources().definePrefab("ResurrectionSparkles", [](Ref<Object> effect) {
        sparkles(effect, {}, kRecruitCardSize.x);
        effect->add<TimedDestroy>(kSparkleTime);
    });
}

// The rules refuse a full party without a word, so the window says it beforehand.
void buildHints(Ref<Object> counter) {
    const Place line{anchor::kBottom, {}, {kCounterSize.x, 56}};
    // Both hints use the same place and opposite conditions, so one shows at a time and they
    // cannot overlap.
    showWhile(label(counter, Type::Body, "shop.recruitHint", line)->object(), [] { return !isPartyFull(); });
    const Ref<Text> full = label(counter, Type::Body, "shop.partyFull", line);
    full->color = kBad;
    showWhile(full->object(), isPartyFull);
}

} // namespace

void buildRecruitmentHouse(Ref<ShopController> shop) {
    const Window house =
        window(shop, ShopType::RecruitmentHouse, "Shops/tavern", &ShopController::enableRecruitShopWindow);
    shop->recruitShopWindow = house.root;
    buildHiring(shop, house.counter);
    buildResurrection(shop, house.counter);
    buildHints(house.counter);
}

} // namespace vell::shop
