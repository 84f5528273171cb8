/*
 * Fills a card face from a skill and opens the sub panel that explains it. `setTile`,
 * `setTileConfused` and `setNoTile` all start from `eraseTile`, then write only what their kind of
 * face needs. The private show helpers take no argument and read `skillTile`, so it must be set
 * before they run. Under the pointer, `explain` empties the panel, gathers its header in `subData`
 * and its rows in `subDebuffs`, and opens it only if there is a header.
 */
#include "tiles/shop_spell_tile.h"

#include "combat/player.h"
#include "engine/input/input.h"
#include "engine/platform/display.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "run/player_inventory.h"
#include "run/top_bar.h"
#include "tiles/card_texts.h"
#include "tiles/card_view.h"
#include "tiles/executable_skill_tile.h"
#include "tiles/item.h"
#include "tiles/skill_tile.h"

#include <fmt/core.h>

namespace vell {
namespace {

constexpr int kBasePrice = 100;
/// What each of the random steps, and each world, adds to it.
constexpr int kPriceStep = 50;
constexpr int kRandomPriceSteps = 4;

constexpr std::string_view kDescriptionColour = "#eeeeee";
constexpr std::string_view kUpgradeColour = "#FFE300";
constexpr std::string_view kConfusedColour = "#9A9A9A";

struct CardType {
    std::string_view colour;
    CardLabel label;
};

// The flags are tested in this order and the first one set decides, so a skill that is both
// magical and buff is labelled Magical. A skill with none of them counts as a modifier.
CardType typeOf(const SkillTile& skill) {
    if (skill.physical) return {"#FF3139", CardLabel::Physical};
    if (skill.magical) return {"#3198FF", CardLabel::Magical};
    if (skill.pure) return {"#31D1FF", CardLabel::Pure};
    if (skill.buff) return {"#31FF3B", CardLabel::Buff};
    return {"#E431FF", CardLabel::Modifier};
}

std::string typeText(std::string_view colour, std::string_view label) {
    return colouredBold(kWhiteText, fmt::format("<color={}>{}", colour, label));
}

/// The flavour line is the definition's own, and only written in English.
std::string flavourText(const SkillTile& skill) {
    if (RunData::localization->language != languageSetting::english) return {};
    return coloured(kGreyText, fmt::format("<i>{}</i>", skill.description));
}

// The inventory's hero comes first; without one, the object with the hero tag is looked up. The
// result is null when neither exists, and callers must allow for that.
Ref<Player> findHero() {
    if (RunData::playerInv && RunData::playerInv->hero()) return RunData::playerInv->hero();
    const Ref<Object> named = Object::find(Player::kHeroTag);
    return named ? named->get<Player>() : nullptr;
}

// A pure skill skips the hero, so it shows its base damage alone. Otherwise the hero's share is
// added: a base of 5 and a share of 7 give 12.
int previewDamage(const SkillTile& skill) {
    const Ref<Player> hero = skill.pure ? nullptr : findHero();
    if (!hero) return skill.baseAtkDmg;
    return skill.baseAtkDmg + (skill.magical ? hero->getBaseAndIntDmg() : hero->getBaseAndGearDmg());
}

/// A burnt face has lost its parts.
void hide(std::initializer_list<Ref<Object>> parts) {
    for (const Ref<Object> part : parts) {
        if (part) part->setActive(false);
    }
}

} // namespace

void ShopSpellTile::setTile(SkillTile* tile) {
    // Blanking comes first because helpers such as `showManaCost` and `showDamage` return early
    // and leave their parts untouched. Without it, a free card would keep the cost of the card
    // shown before it.
    eraseTile();
    skillTile = tile;
    spellIcon->sprite = tile->sprite;
    writeText(skillFlavor, flavourText(*tile));
    showType();
    showManaCost();
    showExtraLine();
    // A unit's skill gets no damage number. This must follow `showType`, which may light an attack
    // icon that `showUnitSkillTexts` then puts out again.
    if (tile->isEnemySkill || tile->isAllySkill) {
        showUnitSkillTexts();
    } else {
        showCardTexts();
        showDamage();
    }
    drawPrice();
    // Hides all three buttons, and the price button is turned on again below. A caller that wants
    // a deck button must therefore ask for it after `setTile`.
    disableButtons();
    priceTxt->text = std::to_string(price);
    priceBtn->setActive(true);
}

void ShopSpellTile::eraseTile() {
    spellIcon->sprite = blankTrans;
    // With no skill, `explain` stops early, so a blank face opens no panel. `refInstanceID`,
    // `isUpgraded` and `price` keep their values.
    skillTile = nullptr;
    clearTexts();
    hideIcons();
    hide({priceBtn, subTip});
}

void ShopSpellTile::disableButtons() {
    hide({priceBtn, addToDeckBtn, removeFromDeckBtn});
}

void ShopSpellTile::setTileConfused() {
    eraseTile();
    spellIcon->sprite = confusedImg;
    skillName->text = "???";
    writeText(cardType, typeText(kConfusedColour, uiText("card.confusion")));
    writeText(skillDescription, coloured(kDescriptionColour, fmt::format(" {} ", uiText("card.confused"))));
    disableButtons();
}

void ShopSpellTile::setNoTile(std::string msg) {
    eraseTile();
    writeText(skillName, uiText("card.none"));
    writeText(skillDescription, std::move(msg));
    writeText(skillFlavor, uiText("card.congratulations"));
    disableButtons();
    // `eraseTile` does not reset `price`, so this writes the last value it was given, or 0 if it
    // never had one.
    priceTxt->text = std::to_string(price);
}

void ShopSpellTile::turnOnUpgradeFx(bool turnOn) {
    upgradedCardBorder->setActive(turnOn);
}

void ShopSpellTile::offer(std::string caption, std::function<void()> action) {
    priceBtn->setActive(true);
    writeText(priceTxt, std::move(caption));
    Signal<>& clicked = priceBtn->get<Button>()->clicked;
    // Earlier actions must go first, or a face offered twice would run both on one click.
    clicked.clear();
    clicked.connect(std::move(action));
}

void ShopSpellTile::clearTexts() {
    // `priceTxt` is not in this list, so its caption stays until `setTile`, `setNoTile` or `offer`
    // replaces it.
    for (Ref<Text> text : {skillName, skillDescription, skillFlavor, dmg, cardType, manaCost, otherInfo})
        text->text.clear();
}

void ShopSpellTile::hideIcons() {
    hide({manaCostIcon, manaCostIconBKG, physicalAtkIconBKG});
    hideAttackIcons();
}

void ShopSpellTile::hideAttackIcons() {
    hide({physicalAtkIcon, magicalAtkIcon});
}

void ShopSpellTile::showType() {
    const CardType type = typeOf(*skillTile);
    writeText(cardType, typeText(type.colour, labelText(type.label)));
    physicalAtkIcon->setActive(type.label == CardLabel::Physical);
    magicalAtkIcon->setActive(type.label == CardLabel::Magical);
    physicalAtkIconBKG->setActive(skillTile->physical || skillTile->magical);
}

void ShopSpellTile::showCardTexts() {
    // A skill with no further upgrade counts as the upgraded form. It keeps the title found under
    // its ID, with " II" added and in the upgrade colour, and takes its text from the table for
    // upgraded cards.
    const bool isLastForm = !skillTile->skillUpgrade;
    const std::string title = translated(skillTile->ID, langugeType::CARDTITLE);
    const std::string text = translated(skillTile->ID, isLastForm ? langugeType::CARDUPG : langugeType::CARD);
    writeText(skillName, isLastForm ? coloured(kUpgradeColour, title + " II") : title);
    writeText(skillDescription, withKeywordColours(coloured(kDescriptionColour, text)));
}

void ShopSpellTile::showUnitSkillTexts() {
    logInfo("this is an enemy or ally skill");
    // The ally flag wins if both are set. Only an enemy's description gets the default colour
    // here; an ally's is written as it comes.
    const bool ofEnemy = !skillTile->isAllySkill;
    const UnitSkillTexts texts = unitSkillTexts(*skillTile, ofEnemy);
    writeText(skillName, texts.isUpgrade ? coloured(kUpgradeColour, texts.title) : texts.title);
    writeText(skillDescription,
              ofEnemy ? coloured(kDescriptionColour, texts.description) : texts.description);
    hideAttackIcons();
}

void ShopSpellTile::showManaCost() {
    if (skillTile->manaCost < 1) return;
    manaCost->text = colouredBold(kWhiteText, std::to_string(skillTile->manaCost));
    manaCostIcon->setActive(true);
    manaCostIconBKG->setActive(true);
}

void ShopSpellTile::showDamage() {
    const SkillTile& skill = *skillTile;
    if (!skill.physical && !skill.magical && !skill.pure) return;
    // Any healing suppresses the number. With healing 10 and damage 0 the attack icon goes too;
    // with healing 10 and damage 5 the icon stays.
    if (skill.baseHealingAmt < 1) {
        dmg->text = colouredBold(kWhiteText, std::to_string(previewDamage(skill)));
    } else if (skill.baseAtkDmg < 1) {
        hideAttackIcons();
    }
}

void ShopSpellTile::showExtraLine() {
    // The gain from kills belongs to one owned card, not to the shared skill, so it needs that
    // card's ID. `refInstanceID` must therefore be set before `setTile` is called.
    const bool countsKills = skillTile->givesAmtDmgPerKill > 0 && refInstanceID != 0 && RunData::cardView;
    const Ref<Item> owned = countsKills ? CardView::getCardByRefID(refInstanceID) : nullptr;
    std::string line;
    // Only one line fits: the gain from kills goes before discard, and discard before exhaust. If
    // the owned card is not found, the choice falls through to the other two.
    if (owned) {
        line = fmt::format("{}: +{}", uiText("card.damageGain"), owned->execSkill->damageGainedFromKills);
    } else if (skillTile->discardAfterPlay) {
        line = labelText(CardLabel::Discard);
    } else if (skillTile->exhaustable) {
        line = labelText(CardLabel::Exhaust);
    }
    if (!line.empty()) writeText(otherInfo, colouredBold(kRedText, line));
}

void ShopSpellTile::drawPrice() {
    // A draw of 2 in world 1 makes 3 steps, so 100 + 50 * 3 = 250 goes into the discount.
    const int steps = rng().range(0, kRandomPriceSteps) + RunData::currentWorld;
    price = TopBar::discounted(kBasePrice + kPriceStep * steps);
}

void ShopSpellTile::subBarCheck(const SkillTile* skillHeld) {
    if (hasStatuses(*skillHeld)) {
        // This appends, so `subData` must be empty beforehand; `explain` sees to that by clearing
        // the panel first.
        subData += labelText(CardLabel::IncludesStatuses);
        subDebuffs.showStatusesOf(*skillHeld);
    }
    writePanelText(subTip, subData);
}

void ShopSpellTile::afterPlayEffectsTip(const SkillTile* skillHeld) {
    // The rule's row is shown by the call itself, so it has to stay on the left of `&&`. The other
    // way round, a card whose header is already set would lose the row.
    if (subDebuffs.showAfterPlayRule(*skillHeld, exhaustImg, discardImg) && subData.empty())
        subData = labelText(CardLabel::AfterPlay) + "\n";
}

void ShopSpellTile::activateSubTip() {
    // The panel opens on the side away from the pointer. On a screen 1920 wide, x = 500 picks
    // `subTipR`, while x = 960 or more picks `subTipL`.
    const Ref<Object> side = input().pointer().x < screenSize().x / 2 ? subTipR : subTipL;
    subTip->setPosition(side->position());
    if (!subData.empty()) subTip->setActive(true);
}

void ShopSpellTile::clearSubTip() {
    if (!subTip) return;
    subTip->setActive(false);
    subDebuffs.hideAll();
    subData.clear();
}

void ShopSpellTile::explain() {
    clearSubTip();
    if (!skillTile || !subTip) return;
    subBarCheck(skillTile);
    afterPlayEffectsTip(skillTile);
    activateSubTip();
}

void ShopSpellTile::onPointerEnter(const PointerEvent&) {
    logInfo("mouse OVER the card");
    explain();
}

void ShopSpellTile::onPointerExit(const PointerEvent&) {
    logInfo("mouse EXIT the card");
    clearSubTip();
}

} // namespace vell
