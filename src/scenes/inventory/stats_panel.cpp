/*
 * Builds the panel that describes the inspected party member: a title, a column of icons beside
 * one block of text, and a row of skill cards. The text and the cards are handed to
 * PlayerInventory to be filled in, while StatsLook watches the inventory and switches the parts on
 * and off. Icons and text are separate objects, so they line up just because both use the same
 * top, height and line pitch.
 */
#include "engine/animation/animator.h"
#include "engine/animation/easing.h"
#include "run/player_inventory.h"
#include "scenes/card_template.h"
#include "scenes/inventory/inventory_window.h"
#include "scenes/theme/widgets.h"
#include "tiles/item.h"

#include <array>

namespace vell {
namespace {

using namespace theme;

/// One for each line of the stats.
constexpr std::array kLineIcons{"Icons/experience", "Icons/health",       "Icons/mana",  "Icons/armour",
                                "Icons/ward",       "Icons/evasion",      "Icons/crit",  "Icons/strength",
                                "Icons/agility",    "Icons/intelligence", "Icons/wisdom"};
constexpr float kLinePitch = 33;
// Eleven icons at 33 make 363. Adding an icon makes the block of text taller too.
constexpr float kLinesHeight = kLinePitch * kLineIcons.size();

constexpr int kSkillIcons = 6;
constexpr float kSkillScale = 0.75f;

/// Shows only the parts of the panel that have something to say.
struct StatsLook : Component {
    // With no member inspected, the prompt takes the place of the title and the icons. The skills
    // heading depends on the cards instead: it shows while at least one is active, and an empty
    // list hides it.
    void onLateUpdate() override {
        const bool chosen = static_cast<bool>(inventory->inspectedMember);
        inventory->playerStatsTitle->setEnabled(chosen);
        icons->setActive(chosen);
        prompt->setEnabled(!chosen);
        skillsHeading->setEnabled(std::ranges::any_of(inventory->listOfSkillsInspect, &Item::isActive));
    }

    Ref<PlayerInventory> inventory;
    Ref<Object> icons;
    Ref<Text> prompt;
    Ref<Text> skillsHeading;
};

/// The line spacing that sets the lines of `text` exactly `pitch` apart, whatever its font.
float spacingFor(Text& text, float pitch) {
    text.text = "0";
    const float oneLine = text.preferredSize().y;
    text.text.clear();
    return pitch / oneLine;
}

Ref<Text> buildLines(Ref<Object> parent, const Place& place) {
    const Ref<Text> lines = label(parent, Type::Body, {}, place, anchor::kLeft);
    lines->wrap = false;
    lines->minFontSize = 0;
    lines->lineSpacing = spacingFor(*lines, kLinePitch);

    // The resting offset is copied into the lambda, so repeated runs do not add up. At t = 0 the
    // text is transparent and 14 to the right; at t = 1 it is opaque and back in place.
    const auto slideIn = [lines, rest = place.offset](float t) {
        lines->color.a = t;
        lines->object()->setAnchoredPosition(rest + Vec2{14 * (1 - ease::out(t)), 0});
    };
    lines->object()->add<Animator>()->addState(
        {.name = "PlayerStatsInventory", .duration = 0.2f, .pose = slideIn});
    return lines;
}

void buildSkillIcons(Ref<Object> parent, Ref<PlayerInventory> inventory) {
    // A card sets its own scale under the pointer, so it is the row that shrinks.
    const Ref<LineLayout> skills =
        row(parent, "Skills", {anchor::kBottom, {0, 16}, {290 / kSkillScale, kCardSize}}, 6);
    skills->squeeze = true;
    skills->object()->setLocalScale(kSkillScale);
    for (int index = 0; index < kSkillIcons; ++index) {
        const Ref<Object> icon = Object::create("AllySkill" + std::to_string(index), skills->object());
        buildCard(icon);
        // The cards start hidden, which also keeps the skills heading off until one of them is
        // activated.
        icon->setActive(false);
        inventory->listOfSkillsInspect.push_back(icon->get<Item>());
    }
}

} // namespace

void buildStatsPanel(Ref<Object> parent, Ref<PlayerInventory> inventory) {
    constexpr float kLinesTop = -66;
    const Ref<StatsLook> look = parent->add<StatsLook>();
    look->inventory = inventory;

    inventory->playerStatsTitle = label(parent, Type::Heading, {}, {anchor::kTop, {0, -12}, {290, 34}});
    picture(parent, "UI/divider", {anchor::kTop, {0, -48}, {240, 12}});
    look->icons =
        column(parent, "StatIcons", {anchor::kTopLeft, {22, kLinesTop}, {26, kLinesHeight}}, 0)->object();
    for (const char* icon : kLineIcons) picture(look->icons, icon, sized(26, kLinePitch));
    inventory->playerStats = buildLines(parent, {anchor::kTopLeft, {60, kLinesTop}, {280, kLinesHeight}});
    look->prompt = label(parent, Type::Note, "inventory.chooseMember", filling(Insets::all(36)));

    look->skillsHeading =
        label(parent, Type::Note, "inventory.skills", {anchor::kBottom, {0, 76}, {290, 24}});
    buildSkillIcons(parent, inventory);
}

} // namespace vell
