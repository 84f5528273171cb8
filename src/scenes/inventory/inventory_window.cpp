/*
 * Builds the inventory window in three columns, for the party, the stats and the stash, and ties
 * it to the PlayerInventory and the GearGenerator. The builders store the objects they make in
 * these two, which is how the rest of the game reaches the slots, portraits and buttons. Clicks go
 * straight to PlayerInventory. Names, frames and hints are not pushed by anyone: two components
 * compare the current state in their late update and adjust the display. These read what the
 * builders stored, so the whole window has to be built before their first update.
 */
#include "scenes/inventory/inventory_window.h"

#include "combat/player.h"
#include "run/gear_generator.h"
#include "run/player_inventory.h"
#include "scenes/inventory/gear_widgets.h"
#include "scenes/theme/overlay_window.h"

namespace vell {
namespace {

using namespace theme;

/// Wide enough to hide a shop's window behind it.
constexpr Vec2 kWindowSize{1240, 622};
constexpr float kMargin = 22;
constexpr float kGap = 12;
constexpr Vec2 kPlaceSize{510, 132};
constexpr float kPlaceGap = 4;
// The gap is counted once for each place and taken off once at the end, because none follows the
// last place.
constexpr float kColumnHeight = PlayerInventory::kMaxPartySize * (kPlaceSize.y + kPlaceGap) - kPlaceGap;
constexpr float kStatsWidth = 350;
// What the other two columns leave: 1240 - 44 - 24 - 510 - 350 = 312.
constexpr float kStashWidth = kWindowSize.x - 2 * kMargin - 2 * kGap - kPlaceSize.x - kStatsWidth;
constexpr float kSlotPitch = 94;

/// Shows who stands in one place of the party, and whether the stats are theirs.
struct PlaceLook : Component {
    void onLateUpdate() override {
        const Ref<Player> member = inventory->member(place);
        // The first test keeps vacant places unframed when inspectedMember is null as well, since
        // two nulls would compare equal.
        chosenFrame->setEnabled(member && member == inventory->inspectedMember);
        // The text is rewritten only when the place changes hands. The test for empty text is for
        // the first update: a vacant place has a null member, which equals the initial `named`,
        // and would otherwise never get its caption.
        if (member == named && !name->text.empty()) return;
        named = member;
        name->text = member ? PlayerInventory::nameOf(*member) : uiText("inventory.vacant");
        name->color = member ? kIvory : kIron;
    }

    Ref<PlayerInventory> inventory;
    int place = 0;
    Ref<Player> named;
    Ref<Text> name;
    Ref<Image> chosenFrame;
};

/// Says what the window is waiting for, and explains a stash that is still empty.
struct Hints : Component {
    void onLateUpdate() override {
        const auto hasPrice = [](Ref<Object> slot) { return slot->get<GearData>()->priceBtn->activeSelf(); };
        // Looks at the worn slots that buildWornSlots registered, not at the stash. One visible
        // price among them is enough.
        const bool offering = std::ranges::any_of(generator->parentInventoryObjs, hasPrice);
        const bool closable = inventory->closeInvWindowBtn->activeSelf();
        // The three conditions exclude each other and cover all cases, so exactly one of these
        // labels is enabled. They have to, since the labels share one place in the footer.
        drag->setEnabled(!offering);
        sell->setEnabled(offering && closable);
        reroll->setEnabled(offering && !closable);
        emptyStash->setEnabled(generator->statshTransform->childCount() == 0);
    }

    Ref<PlayerInventory> inventory;
    Ref<GearGenerator> generator;
    Ref<Text> drag, sell, reroll, emptyStash;
};

// Gives the columns the same top and height; only the left edge and the width differ.
Place columnAt(float left, float width) {
    return {anchor::kTopLeft, {left, -kDialogHeader + 4}, {width, kColumnHeight}};
}

void buildWornSlots(Ref<Object> line, int place, Ref<GearGenerator> generator) {
    // The middle of the first slot, measured from the right edge of the line. With three slots per
    // member it is -94 * 2.5 - 4 = -239, followed by -145 and -51, which leaves 12 between the
    // last slot and the edge.
    float x = -kSlotPitch * (GearGenerator::kSlotsPerMember - 0.5f) - 4;
    for (const gearType type : {gearType::Helmet, gearType::Chest, gearType::Weapon}) {
        const std::string kind(enumName(type));
        label(line, Type::Note, "gear." + kind,
              {anchor::kBottomRight, {x + kSlotPitch / 2, 18}, {kSlotPitch, 24}});
        // The slot starts 7 below the top of the line and ends at 85. Its price button hangs from
        // there to 129, just inside the height of 132 and over the label when it is shown.
        const Ref<GearData> slot = gearSlot(line, kind + "Slot" + std::to_string(place), type,
                                            anchor::kTopRight, {x, -kGearSlotSize.y / 2 - 7});
        // The order matters to anyone who indexes this list: places in turn, and within a place
        // helmet, chest, weapon. The chest of place 2 is thus the eighth of the slots added here.
        generator->parentInventoryObjs.push_back(slot->object());
        x += kSlotPitch;
    }
}

void buildPlace(Ref<Object> party, int place, Ref<PlayerInventory> inventory, Ref<GearGenerator> generator) {
    const std::string number = std::to_string(place);
    const Ref<Object> line =
        panel(party, "PartyPlace" + number, {.size = kPlaceSize}, "UI/panel_plain")->object();
    const Ref<PlaceLook> look = line->add<PlaceLook>();
    look->inventory = inventory;
    look->place = place;
    look->chosenFrame = picture(line, "UI/slot_glow", filling(Insets::all(-3)), kGilt);

    const Ref<Button> choose = blankButton(line, "PartyMember" + number, {anchor::kLeft, {8, 0}, {210, 120}});
    choose->clicked.connect([inventory, place] { inventory->updatePlayerStatsInInv(place); });
    choose->clicked.connect(inventory, &PlayerInventory::normalClickSFX);
    // Appended once for each place, in the order of the places, so the index of a portrait is that
    // of its place.
    inventory->partySprites.push_back(
        picture(buttonFace(choose), "Icons/vacant", {anchor::kLeft, {}, {88, 116}}));
    look->name =
        label(buttonFace(choose), Type::Body, {}, {anchor::kTopLeft, {94, -6}, {116, 52}}, anchor::kLeft);
    look->name->bold = true;

    // The first place gets no such button, so its member cannot be dismissed from here.
    if (place > 0) {
        // Lies within the area of the choose button, from 100 to 188 inside 8 to 218, and is added
        // after it to be on top.
        const Ref<Button> kick =
            button(line, "Kick" + number, "inventory.kick", {anchor::kBottomLeft, {100, 12}, {88, 44}});
        kick->clicked.connect([inventory, place] { inventory->kickAlly(place); });
        // Pressed at an empty place, it still says why nobody is dismissed.
        looksDisabledWhile(kick, [inventory, place] { return !inventory->member(place); });
    }
    buildWornSlots(line, place, generator);
}

/// Returns the note that stands in for the slots while there are none.
Ref<Text> buildStash(Ref<Object> well, Ref<GearGenerator> generator) {
    label(well, Type::Heading, "inventory.stash", {anchor::kTop, {0, -12}, {kStashWidth, 34}});
    picture(well, "UI/divider", {anchor::kTop, {0, -48}, {240, 12}});
    generator->statshTransform = scrollArea(well, "Stash", filling({6, 8, 6, 64}))->content;
    // The row gap of 50 holds a price button of 44 with 6 to spare, and the same 50 goes into the
    // padding for the last row. Across, three slots with gaps of 16 and the padding of 14 take 280
    // of the 300 between the insets; a fourth would need 374.
    const Vec2 spacing{kSlotPitch - kGearSlotSize.x, kPriceButtonSize.y + 6};
    const Ref<GridLayout> grid = generator->statshTransform->add<GridLayout>(kGearSlotSize, spacing);
    grid->padding = {14, spacing.y, 0, 8};
    grid->fitHeight = true;
    // The note belongs to the well and not to the scrolled content. There it would count as a
    // child, and Hints would never find the stash empty.
    return label(well, Type::Note, "inventory.stashEmpty", filling(Insets::all(36)));
}

// The kick buttons only ask kickAlly; the two answers here go to separate methods of
// PlayerInventory, which gets the window and its text to work with.
void buildKickQuestion(Ref<Object> window, Ref<PlayerInventory> inventory) {
    const Dialog question = dialog(window, "KickQuestion", "inventory.kickTitle", {480, 210});
    inventory->kickAllyWindow = question.root;
    inventory->kickSfx = resources().sound("Interface/kick");
    inventory->kickAllyText = label(question.panel, Type::Body, {}, filling({32, 90, 32, kDialogHeader}));
    inventory->kickAllyText->fontSize = 20;

    const Ref<Object> answers =
        row(question.panel, "Answers", {anchor::kBottom, {0, 28}, {440, 52}}, 16)->object();
    button(answers, "ConfirmKick", "inventory.kick", sized(200, 52), ButtonKind::Danger)
        ->clicked.connect(inventory, &PlayerInventory::confirmKickAlly);
    button(answers, "RejectKick", "inventory.keep", sized(200, 52), ButtonKind::Main)
        ->clicked.connect(inventory, &PlayerInventory::regjectKickAlly);
}

} // namespace

void buildInventoryWindow(Ref<Object> canvas, Ref<PlayerInventory> inventory, Ref<GearGenerator> generator) {
    const Dialog window =
        dialog(canvas, "InventoryWindow", "inventory.title", kWindowSize, {0, -kTopBarHeight / 2 - 12});
    stackWhenShown(window.root, Overlay::Inventory);
    inventory->inventoryWindow = window.root;
    inventory->nullSprite = resources().sprite("Icons/vacant");
    inventory->shopSellSfx = resources().sound("Interface/sell");

    const Ref<Object> party =
        column(window.panel, "Party", columnAt(kMargin, kPlaceSize.x), kPlaceGap)->object();
    // Must run in ascending order, because the lists filled by buildPlace are told apart by
    // position alone.
    for (int place = 0; place < PlayerInventory::kMaxPartySize; ++place)
        buildPlace(party, place, inventory, generator);

    const float statsLeft = kMargin + kPlaceSize.x + kGap;
    buildStatsPanel(panel(window.panel, "Stats", columnAt(statsLeft, kStatsWidth), "UI/well")->object(),
                    inventory);

    const Ref<Hints> hints = window.root->add<Hints>();
    hints->inventory = inventory;
    hints->generator = generator;
    // Starts at 544 + 350 + 12 = 906 and ends at 1218, which leaves the margin of 22 on the right
    // as well.
    const Place stash = columnAt(statsLeft + kStatsWidth + kGap, kStashWidth);
    hints->emptyStash = buildStash(panel(window.panel, "StashWell", stash, "UI/well")->object(), generator);
    const Place footer{anchor::kBottom, {0, 12}, {kWindowSize.x - 2 * kMargin, 26}};
    hints->drag = label(window.panel, Type::Note, "inventory.hintDrag", footer);
    hints->sell = label(window.panel, Type::Number, "inventory.hintSell", footer);
    hints->reroll = label(window.panel, Type::Number, "inventory.hintReroll", footer);
    hints->sell->color = hints->reroll->color = kGiltLight;

    const Ref<Button> close = closeButton(window.panel, "CloseInventory");
    close->clicked.connect([inventory] { inventory->enableInventoryWindow(false); });
    // Hints reads from this object whether the window can be closed, so hiding the button also
    // changes the hint in the footer.
    inventory->closeInvWindowBtn = close->object();
    // Built under the window's root after the panel's contents, so that the question lies over
    // them and belongs to the window.
    buildKickQuestion(window.root, inventory);
}

} // namespace vell
