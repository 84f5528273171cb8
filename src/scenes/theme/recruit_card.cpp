/*
 * Builds a recruit's card and keeps it in step with the unit that its holder has. `addRecruitCard`
 * lays out the widgets and hands the texts and pictures to a `RecruitSheet` on the same object. In
 * its late update the sheet takes a snapshot of the unit, compares it with the one last shown, and
 * rewrites the widgets when the two differ.
 */
#include "scenes/theme/recruit_card.h"

#include "combat/player.h"
#include "run/player_inventory.h"
#include "scenes/inventory/gear_widgets.h"
#include "scenes/theme/widgets.h"
#include "tiles/item.h"
#include "tiles/skill_tile.h"

#include <array>

namespace vell {
namespace {

using namespace theme;

// A unit's skills beyond the fourth are not shown.
constexpr int kMostSkills = 4;
/// By `statType`.
constexpr std::array kAttributeIcons{"Icons/strength", "Icons/agility", "Icons/intelligence", "Icons/wisdom"};

/// Writes on the card whatever its holder's unit is at the moment.
class RecruitSheet : public Component {
public:
    void onLateUpdate() override {
        const Ref<Player> unit = holder->heldUnit();
        // Without a unit the card keeps what it showed last.
        if (!unit) return;
        const Facts facts = factsOf(*unit);
        if (facts != shown_) show(facts);
    }

    Ref<RecruitHolder> holder;
    Ref<Text> title;
    Ref<Text> health;
    std::vector<Ref<Text>> attributes;
    std::vector<Ref<Image>> skills;

private:
    // The values that decide whether the card is rewritten. The name is not among them; `kind`
    // stands in for it, so that a different kind of unit with equal numbers still gets its own
    // title.
    struct Facts {
        const Unit* kind = nullptr;
        int health = 0;
        std::array<int, kAttributeIcons.size()> attributes{};
        std::array<const Sprite*, kMostSkills> skills{};

        bool operator==(const Facts&) const = default;
    };

    static Facts factsOf(const Player& unit) {
        Facts facts{unit.unit, unit.playerHpMax};
        for (int index = 0; index < countOf(facts.attributes); ++index) {
            facts.attributes[index] = unit.getUnitTotalStat(static_cast<statType>(index));
        }
        // Slots that are empty or past the unit's last skill stay null, and `show` hides their
        // pictures. A unit with two skills leaves slots 2 and 3 null.
        for (int index = 0; index < std::min(kMostSkills, countOf(unit.enemySkills)); ++index) {
            if (const Ref<Item> card = unit.enemySkills[index]) facts.skills[index] = card->skill->sprite;
        }
        return facts;
    }

    void show(const Facts& facts) {
        shown_ = facts;
        title->text = PlayerInventory::nameOf(*holder->heldUnit());
        health->text = std::to_string(facts.health);
        // The loops run over the widgets, so there must be no more of them than there are entries
        // in `Facts`.
        for (int index = 0; index < countOf(attributes); ++index) {
            attributes[index]->text = std::to_string(facts.attributes[index]);
        }
        for (int index = 0; index < countOf(skills); ++index) {
            skills[index]->sprite = facts.skills[index];
            skills[index]->object()->setActive(facts.skills[index] != nullptr);
        }
    }

    Facts shown_;
};

/// An emblem over a number.
Ref<Text> figure(Ref<Object> parent, std::string_view icon, Color tint = {}) {
    const Ref<Object> cell = box(parent, "Figure", sized(40, 48));
    picture(cell, icon, {anchor::kTop, {}, {24, 24}}, tint);
    return label(cell, Type::Number, {}, {anchor::kBottom, {}, {44, 24}});
}

} // namespace

Ref<RecruitHolder> addRecruitCard(Ref<Object> parent, const std::string& name) {
    const Ref<Object> card = panel(parent, name, {.size = kRecruitCardSize}, "UI/card_frame")->object();
    const Ref<RecruitHolder> holder = card->add<RecruitHolder>();
    picture(card, "UI/glow", {anchor::kTop, {0, -24}, {190, 190}}, kGilt.withAlpha(0.3f));
    holder->recruitImg = picture(card, "UI/blank", {anchor::kTop, {0, -46}, {180, 146}});

    const Ref<RecruitSheet> sheet = card->add<RecruitSheet>();
    sheet->holder = holder;
    sheet->title = label(card, Type::Heading, {}, {anchor::kTop, {0, -10}, {208, 32}});
    sheet->title->wrap = false;

    const Ref<Object> figures = row(card, "Figures", {anchor::kBottom, {0, 70}, {208, 48}}, 1)->object();
    sheet->health = figure(figures, "Icons/health", kHealth);
    // The order matters: `show` matches texts to values by index, and `factsOf` uses the same
    // index as the `statType`.
    for (const char* icon : kAttributeIcons) sheet->attributes.push_back(figure(figures, icon));

    const Ref<Object> skills = row(card, "Skills", {anchor::kBottom, {0, 16}, {208, 46}}, 5)->object();
    for (int index = 0; index < kMostSkills; ++index) {
        sheet->skills.push_back(picture(skills, "UI/blank", sized(46, 46)));
    }

    holder->buyBtn = priceButton(card, "Buy" + name)->object();
    holder->buyBtn->place(anchor::kBottom, {0, -kRecruitButtonRoom}, {120, 48});
    return holder;
}

} // namespace vell
