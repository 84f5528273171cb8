/*
 * Builds the strip along the top of the screen as one object tree and stores the references that
 * `TopBar` needs later in its fields. `buildHud` makes the holder first, then hands one contents
 * box to four builders: hero, artifacts, party and buttons. They don't measure each other; the
 * shared constants keep them apart, with hero data at the left, buttons at the right, the party
 * beside the buttons and the artifacts in what remains. A change to a width therefore moves its
 * neighbours too.
 */
#include "engine/animation/animator.h"
#include "engine/animation/easing.h"
#include "run/player_inventory.h"
#include "run/skill_tree_controller.h"
#include "run/top_bar_unit.h"
#include "run/top_bar_unit_info_holder.h"
#include "scenes/theme/explanation.h"
#include "scenes/theme/overlay_window.h"
#include "scenes/theme/widgets.h"
#include "scenes/top_bar/top_bar_parts.h"
#include "services/sound_manager.h"

namespace vell {
namespace {

using namespace theme;

constexpr float kButtonSize = 48;
constexpr float kButtonGap = 4;
// Four buttons of 48 with a gap of 4 after each, the last one included: 4 * 52 = 208.
constexpr float kButtonsWidth = 4 * (kButtonSize + kButtonGap);
constexpr Vec2 kWidgetSize{128, 48};
constexpr float kWidgetGap = 4;
constexpr float kPartyWidth = PlayerInventory::kMaxPartySize * (kWidgetSize.x + kWidgetGap);
// The gold text in `buildHero` starts at 208 and is 56 wide, so it ends at 264 and the artifacts
// begin 4 further on.
constexpr float kArtifactsLeft = 268;

/// One row of artifacts while they fit, then two rows of smaller ones, which shrink as more come.
class ArtifactRack : public Layout {
protected:
    std::vector<Rect> measure(const std::vector<Ref<Object>>& children, Vec2 room) const override {
        constexpr float kSide = 30;
        constexpr float kPitch = 34;
        const int count = countOf(children);
        // A room 340 wide holds ten artifacts at a pitch of 34; the eleventh makes 374 and
        // switches to two rows of (11 + 1) / 2 = 6 columns, the upper count when the number is
        // odd.
        const bool oneRow = static_cast<float>(count) * kPitch <= room.x;
        const int columns = oneRow ? count : (count + 1) / 2;
        // In two rows a cell must fit both half the height and its share of the width. With room
        // 340 by 46 and 6 columns that is min(23, 56.7) = 23. Pitch then equals side, so the gap
        // of 4 that a single row has is gone.
        const float side = oneRow ? kSide : std::min(room.y / 2, room.x / static_cast<float>(columns));
        const Vec2 pitch{oneRow ? kPitch : side, side};

        std::vector<Rect> cells;
        for (int index = 0; index < count; ++index) {
            // The remainder gives the column and the quotient the row: with 6 columns, index 7
            // lands in column 1 of row 1. With no children `columns` is 0, but the loop doesn't
            // run, so nothing is divided by it.
            const Vec2 corner = pitch * Vec2{Vec2i{index % columns, index / columns}};
            cells.push_back({corner.x, corner.y, side, side});
        }
        return cells;
    }
};

/// The button of an overlay window. `toggle` would close a window that is open behind another, where the
/// player wants to see it.
std::function<void()> opener(Ref<TopBar> topBar, Overlay window, void (TopBar::*toggle)()) {
    // Captures by value, because the button calls this long after `opener` has returned.
    return [=] {
        if (raiseIfCovered(window)) {
            RunData::soundManager->clickNormal();
        } else {
            // Runs only when the window was not covered, so one click either raises the window or
            // toggles it, but doesn't do both.
            std::invoke(toggle, *topBar);
        }
        // Cards show no tooltips while the tree is open, so it does not stay behind another window.
        if (window != Overlay::SkillTree && RunData::skillTreeInventoryOpen)
            RunData::skillTreeReference->enableSkillTreeView(false);
    };
}

void buildHero(Ref<Object> strip, Ref<TopBar> topBar) {
    const Ref<Object> ring =
        picture(strip, "UI/button_round", {anchor::kLeft, {8, 0}, Vec2{kButtonSize}})->object();
    topBar->playerIcon = picture(ring, "Icons/warrior", sized(31, 31));
    // The position in `playerIconSprites` follows this order: 0 and 1 are the two class icons, 2
    // and 3 the recruits in the same order of classes. Insert new sprites at the end to keep the
    // existing indices.
    for (const char* path :
         {"Icons/warrior", "Icons/wizard", "Units/recruit_warrior", "Units/recruit_wizard"}) {
        topBar->playerIconSprites.push_back(resources().sprite(path));
    }
    // Name and level share the left edge at 64 and stack around the middle line, at +10 and -12.
    // Both stay empty here, and wrapping is off so that a long name keeps to one line.
    topBar->playerClassTxt =
        label(strip, Type::Heading, {}, {anchor::kLeft, {64, 10}, {104, 26}}, anchor::kLeft);
    topBar->playerClassTxt->fontSize = 19;
    topBar->playerClassTxt->wrap = false;
    topBar->playerLvTxt = label(strip, Type::Note, {}, {anchor::kLeft, {64, -12}, {104, 22}}, anchor::kLeft);
    topBar->playerLvTxt->bold = true;

    picture(strip, "Icons/gold", {anchor::kLeft, {174, 0}, {30, 30}});
    topBar->playerGoldTxt =
        label(strip, Type::Number, {}, {anchor::kLeft, {208, 0}, {56, 30}}, anchor::kLeft);
    topBar->playerGoldTxt->text = "0";
    topBar->playerGoldTxt->fontSize = 22;
    topBar->playerGoldTxt->color = kGiltLight;
}

void buildArtifactBar(Ref<Object> strip, Ref<TopBar> topBar) {
    topBar->artifactPrefab = resources().prefab("ArtifactIcon");
    // The right inset clears the party row, whose left edge lies `kPartyWidth` + 208 + 10 from the
    // right; the 16 here leaves 6 units between them.
    topBar->artifactParent =
        box(strip, "ArtifactBar", filling({kArtifactsLeft, 1, kPartyWidth + kButtonsWidth + 16, 1}));
    topBar->artifactParent->add<ArtifactRack>()->alignment = anchor::kLeft;
}

Ref<TopBarUnit> partyWidget(Ref<Object> party, int place) {
    const Ref<Object> object = box(party, "PartyWidget" + std::to_string(place), {.size = kWidgetSize});
    object->setActive(false);
    const Ref<TopBarUnit> widget = object->add<TopBarUnit>();
    widget->icon = picture(object, "UI/blank", {anchor::kLeft, {}, {32, 46}});

    // Makes one bar with its text on top and hands the text back through `numbers`, so each call
    // fills two fields of the widget. The text box reaches 2 units past the bar above and below.
    const auto gauge = [object](const char* name, Color color, float y, Ref<Text>& numbers) {
        const Ref<Slider> slider = bar(object, name, color, {anchor::kRight, {0, y}, {94, 21}});
        numbers = label(slider->object(), Type::Number, {}, filling({0, -2, 0, -2}));
        numbers->fontSize = kSmallestText;
        return slider;
    };
    // Offsets of 11 and -11 put the centres 22 apart, which leaves 1 unit between bars 21 high. In
    // width, 32 for the icon and 94 for a bar fill 126 of the widget's 128.
    widget->hpBar = gauge("Health", kHealth, 11, widget->barText);
    widget->playerExpSlider = gauge("Experience", kExperience, -11, widget->playerExpSliderTxt);
    return widget;
}

void buildParty(Ref<Object> strip, Ref<TopBar> topBar) {
    const Ref<LineLayout> party =
        row(strip, "PartyWidgets", {anchor::kRight, {-kButtonsWidth - 10, 0}, {kPartyWidth, kWidgetSize.y}},
            kWidgetGap);
    party->alignment = anchor::kLeft;
    topBar->unitsInfoHolder = party->object()->add<TopBarUnitInfoHolder>();
    // Widgets for a full party are made in advance and stay inactive until they are needed; the
    // index in `topBarUnits` is the place in the row.
    for (int place = 0; place < PlayerInventory::kMaxPartySize; ++place) {
        topBar->getUnitBars()->topBarUnits.push_back(partyWidget(party->object(), place));
    }
}

Ref<Object> unspentPointsMark(Ref<Object> skillTreeButton) {
    // Glow and star are children of this one object, so switching it on or off shows or hides
    // both.
    const Ref<Object> mark = box(skillTreeButton, "SkillPointsAvailable", filling());
    mark->setActive(false);
    const Ref<Image> glow = picture(mark, "UI/glow", filling(Insets::all(-14)), kGiltLight);
    glow->blend = Blend::Additive;
    picture(mark, "Icons/star", {anchor::kTopRight, {3, 1}, {20, 20}}, kGiltLight);
    // Alpha runs from 0.15 at pulse 0 to 0.6 at pulse 1, so the glow dims but does not vanish.
    // Only alpha is written; the tint stays as given above.
    const auto throb = [glow](float t) { glow->color.a = 0.15f + 0.45f * ease::pulse(t); };
    mark->add<Animator>()->addState({.name = "Throb", .duration = 1.6f, .pose = throb, .loop = true});
    return mark;
}

void buildButtons(Ref<Object> strip, Ref<TopBar> topBar) {
    const Ref<LineLayout> buttons =
        row(strip, "Buttons", {anchor::kRight, {-8, 0}, {kButtonsWidth, kButtonSize}}, kButtonGap);
    buttons->alignment = anchor::kRight;
    // Returns the button's object rather than the `Button`, since that is what the fields of
    // `topBar` hold. The order of the calls is the order in the row.
    const auto add = [&](const char* name, const char* icon, const char* tip, std::function<void()> open) {
        const Ref<Button> round = iconButton(buttons->object(), name, icon, sized(kButtonSize, kButtonSize));
        round->clicked.connect(std::move(open));
        explain(round->object(), tip);
        return round->object();
    };
    topBar->openInvViewBtn = add("OpenInventory", "Icons/inventory", "topBar.inventory",
                                 opener(topBar, Overlay::Inventory, &TopBar::openPlayerInventory));
    topBar->openCardViewBtn = add("OpenCards", "Icons/cards", "topBar.cards",
                                  opener(topBar, Overlay::Cards, &TopBar::openCardView));
    topBar->openSkillTreeViewBtn = add("OpenSkillTree", "Icons/skill_tree", "topBar.skillTree",
                                       opener(topBar, Overlay::SkillTree, &TopBar::viewSkillTree));
    // Goes straight to `openSettings` without `opener`, so this click neither raises a covered
    // window nor closes the skill tree.
    add("OpenSettings", "Icons/settings", "topBar.settings", [topBar] { topBar->openSettings(); });

    // Must come after the skill tree button has been made, because the mark becomes its child.
    topBar->skillTreePointsAvailableFx = unspentPointsMark(topBar->openSkillTreeViewBtn);
    topBar->openEquipment = resources().sound("Interface/open_bag");
    topBar->openCards = resources().sound("Interface/open_cards");
}

} // namespace

void buildHud(Ref<Object> canvas, Ref<TopBar> topBar) {
    topBar->topBarHolder = box(canvas, "TopBarHolder", {});
    // The anchors stretch the holder over the full width at the top edge, and the offsets let it
    // hang down by `kTopBarHeight`.
    topBar->topBarHolder->setAnchors({anchor::kTopLeft, anchor::kTopRight});
    topBar->topBarHolder->setOffsets({0, -kTopBarHeight}, {});
    // The strip's upper rim lies beyond the screen's edge.
    panel(topBar->topBarHolder, "Strip", filling({0, -1, 0, -8}), "UI/strip");

    const Ref<Object> contents = box(topBar->topBarHolder, "Contents", filling({0, 3, 0, 0}));
    buildHero(contents, topBar);
    buildArtifactBar(contents, topBar);
    buildParty(contents, topBar);
    buildButtons(contents, topBar);
}

} // namespace vell
