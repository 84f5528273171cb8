/*
 * Builds the tooltip's texts for gear, statuses and units. The describe methods put the main text
 * in data, while lists of buffs and skills go straight into the icon rows. Statuses that gear can
 * cause go to the sub panel, whose heading in subData is also what makes Tip::Activate show it.
 * All of this relies on clearToolTipData having run before, because TipRows::show leaves a row
 * that is still in use unchanged.
 */
#include "combat/player.h"
#include "run/gear.h"
#include "tiles/card_texts.h"
#include "tiles/item.h"
#include "tiles/skill_tile.h"
#include "tiles/tip.h"

#include <fmt/core.h>

namespace vell {
namespace {

/// The rows of the MISC table that the tooltip uses.
enum class Stat {
    // The entries count up from 18, so Damage is row 27 and Common 28. Adding or moving one shifts
    // the labels of all that follow it.
    Level = 18,
    PhysicalResistance,
    MagicalResistance,
    StatusResistance,
    Health,
    Costs,
    Mana,
    DamageResistance,
    CriticalChance,
    Damage,
    /// The other rarities follow in their order.
    Common,
};

// Indexed by rarity. Its length is also the limit that rarityLine checks against, so a new rarity
// needs a colour here.
constexpr std::array<std::string_view, 6> kRarityColours{"#FFFFFF", "#00FF08", "#0078FF",
                                                         "#7400FF", "#FF7C00", "#FF0000"};
constexpr std::string_view kBlueText = "#0078FF";
/// From here on an enemy's resistance is shown in colour.
constexpr float kNotableResistance = 15;

std::string labelText(Stat stat) {
    return translated(static_cast<int>(stat), langugeType::MISC);
}

std::string bonusLine(float value, std::string_view unit, std::string_view label) {
    // A bonus of zero or less gives no text, not even a line break, so describeGear can join all
    // bonuses and show just those that the gear has.
    if (value <= 0) return {};
    return colouredBold(kWhiteText, fmt::format(" + {}{}{}", numberText(value), unit, label)) + "\n";
}

std::string pointsLine(int value, std::string_view label) {
    // The unit brings its own space before the label: 5 points read " + 5 " and 5 percent " + 5%
    // ", each followed by the label.
    return bonusLine(static_cast<float>(value), " ", label);
}

std::string percentLine(float value, std::string_view label) {
    return bonusLine(value, "% ", label);
}

std::string weaponLines(const Gear& weapon) {
    // randomRange is added on top of the base damage: 10 with a range of 4 is shown as 10-14.
    const std::string range =
        fmt::format("{}-{} {}", numberText(weapon.damage), numberText(weapon.damage + weapon.randomRange),
                    labelText(Stat::Damage));
    return colouredBold(kWhiteText, range) + "\n" +
           percentLine(weapon.critChance, labelText(Stat::CriticalChance));
}

std::string statLine(std::string_view label, int value) {
    return coloured(kWhiteText, fmt::format("<b>{}: </b>{}", label, value)) + "\n";
}

std::string resistanceLine(Stat stat, float value, std::string_view notableColour = kWhiteText) {
    // The limit itself counts, so exactly 15 is coloured. A caller that passes no colour gets
    // white on both sides of it, as the status resistance does.
    return coloured(value >= kNotableResistance ? notableColour : kWhiteText,
                    fmt::format("<b>{}: </b>{}% ", labelText(stat), numberText(value))) +
           "\n";
}

std::string vitalLines(const Player& unit) {
    return statLine(labelText(Stat::Level), unit.playerLv) +
           statLine(labelText(Stat::Health), unit.playerHpMax);
}

std::string enemyLines(const Player& enemy) {
    return colouredBold(kWhiteText, translated(enemy.unit->ID, langugeType::ENEMYNAME)) + "\n\n" +
           vitalLines(enemy) + resistanceLine(Stat::PhysicalResistance, enemy.physResistance, kRedText) +
           resistanceLine(Stat::MagicalResistance, enemy.mgcResitance, kBlueText) +
           resistanceLine(Stat::StatusResistance, enemy.stsResitChance);
}

std::string classText(playerClass kind) {
    // Druid takes its name from another text source than the other two. Whatever is neither druid
    // nor warrior reads as wizard.
    if (kind == playerClass::druid) return uiText("tip.druid");
    return labelText(kind == playerClass::warrior ? CardLabel::Warrior : CardLabel::Wizard);
}

std::string allyLines(const Player& ally) {
    return colouredBold(kWhiteText, uiText("tip.class") + ": ") +
           coloured(kGreyText, fmt::format("<i>{}</i>", classText(ally._playerClass))) + "\n\n" +
           vitalLines(ally) +
           statLine(labelText(CardLabel::Strength), ally.getUnitTotalStat(statType::strength)) +
           statLine(labelText(CardLabel::Agility), ally.getUnitTotalStat(statType::agility)) +
           statLine(labelText(CardLabel::Intelligence), ally.getUnitTotalStat(statType::intelligence)) +
           statLine(labelText(CardLabel::Wisdom), ally.getUnitTotalStat(statType::wisdom));
}

std::string unitSkillRow(const SkillTile& skill, bool ofEnemy) {
    const UnitSkillTexts texts = unitSkillTexts(skill, ofEnemy);
    return colouredBold(kWhiteText, texts.title) + "\n" +
           coloured(kGreyText, fmt::format("{} {} {} {}", texts.description, labelText(Stat::Costs),
                                           skill.manaCost, labelText(Stat::Mana)));
}

std::string gearBuffRow(const StatusEffect& buff) {
    // The markers are filled by position. The second is the duration of the status that the buff
    // inflicts, and stays empty when it inflicts none. describeStatus fills the same table's texts
    // with other values: the status's own duration second and its healing fourth.
    const std::string text = withMarkers(
        translated(buff.ID, langugeType::STATUS),
        {numberText(buff.pctStatus), buff.statusFromWpn ? std::to_string(buff.statusFromWpn->duration) : "",
         std::to_string(buff.dmgPerTurn), numberText(buff.pctChanceToOccur)});
    // The colours are applied after the markers are filled, so the inserted values are part of the
    // text that is searched.
    return colouredBold(kWhiteText, translated(buff.ID, langugeType::STATUSTITLE) + ": ") +
           coloured(kGreyText, withKeywordColours(text));
}

std::string weaponSkillRow(const SkillTile& skill) {
    // The title goes inside the description, as the second marker. A marker that is not named here
    // keeps its default.
    return coloured(kGreyText, withMarkers(translated(skill.ID, langugeType::WPNSKILLDESC),
                                           {.aaa = std::to_string(skill.pctChanceToCast),
                                            .bbb = translated(skill.ID, langugeType::WPNSKILLTITLE),
                                            .ddd = std::to_string(skill.baseHealingAmt)}));
}

} // namespace

void Tip::describeGear(const Gear& gear) {
    // Assigns where the later lines append, so it has to come first.
    data = rarityLine(gear);
    if (gear._gearType == gearType::Weapon) data += weaponLines(gear);
    // Bonus health is listed for helmets and chests only; the bonuses after it are listed for
    // every type of gear.
    if (gear._gearType == gearType::Helmet || gear._gearType == gearType::Chest)
        data += pointsLine(gear.hpBonus, labelText(Stat::Health));
    data += percentLine(gear.dmgResistance, labelText(Stat::DamageResistance)) +
            percentLine(gear.statusResitChance, labelText(Stat::StatusResistance)) +
            percentLine(gear.evasion, labelText(CardLabel::Evasion)) +
            pointsLine(gear.strBonus, labelText(CardLabel::Strength)) +
            pointsLine(gear.agilBonus, labelText(CardLabel::Agility)) +
            pointsLine(gear.intBonus, labelText(CardLabel::Intelligence)) +
            pointsLine(gear.wisBonus, labelText(CardLabel::Wisdom));
    listBuffs(gear);
    // Runs before the buffs' statuses are added below. Both write to subDebuffs, and a row goes to
    // whichever comes first, so the statuses of weapon skills take precedence.
    listWeaponSkills(gear);
    subBarCheck(gear.equipmentBuffs);
}

std::string Tip::rarityLine(const Gear& gear) {
    const int rarity = static_cast<int>(gear._gearRarity);
    std::string word = " ";
    // A rarity of 2 gives the third colour and row 30 of the table. Outside 0 to 5 the word stays
    // a blank and color is left unchanged.
    if (rarity >= 0 && rarity < countOf(kRarityColours)) {
        color = kRarityColours[rarity];
        word = translated(static_cast<int>(Stat::Common) + rarity, langugeType::MISC);
    }
    return colouredBold(color, word) + "\n";
}

void Tip::listBuffs(const Gear& gear) {
    int row = 0;
    for (const StatusEffect* buff : gear.equipmentBuffs) buffs.show(row++, buff->sprite, gearBuffRow(*buff));
}

void Tip::listWeaponSkills(const Gear& gear) {
    int row = 0;
    for (const SkillTile* skill : gear.equipmentTiles) {
        logInfo("skill ID is {}", skill->ID);
        skills.show(row++, skill->sprite, weaponSkillRow(*skill));
        // A skill that applies no status itself adds neither a heading nor rows to the sub panel.
        if (!skill->statusEffectsList.empty()) subBarCheck(*skill);
    }
}

void Tip::subBarCheck(const SkillTile& weaponSkill) {
    announceStatuses();
    subDebuffs.showStatusesOf(weaponSkill);
}

void Tip::subBarCheck(const std::vector<StatusEffect*>& gearBuffs) {
    for (int i = 0; i < countOf(gearBuffs); ++i) {
        const StatusEffect* inflicted = gearBuffs[i]->statusFromWpn;
        // The row is the buff's own index, not a count of inflicted statuses. If buffs 0 and 2
        // inflict one, rows 0 and 2 are used and row 1 is left alone.
        if (!inflicted) continue;
        announceStatuses();
        subDebuffs.show(
            i, inflicted->sprite,
            explanationText(translated(inflicted->ID, langugeType::STATUSTITLE), statusSummary(*inflicted)));
    }
}

void Tip::announceStatuses() {
    // Assigned, not appended, so that several skills and buffs still give a single heading.
    subData = labelText(CardLabel::IncludesStatuses);
}

void Tip::describeStatus(const StatusEffect& status) {
    const std::string effect =
        withMarkers(translated(status.ID, langugeType::STATUS),
                    {numberText(status.pctStatus), std::to_string(status.duration),
                     std::to_string(status.dmgPerTurn), std::to_string(status.healPerTurn)});
    // The kind of status is written in red for a debuff and in blue otherwise.
    data = colouredBold(kWhiteText, translated(status.ID, langugeType::STATUSTITLE)) + "\n\n" +
           colouredBold(status.isDebuff ? kRedText : kBlueText, statusKindText(status)) + "\n\n" +
           colouredBold(kWhiteText, labelText(CardLabel::Effect) + ": ") + colouredBold(kGreyText, effect) +
           "\n";
}

void Tip::describeUnit(const Player& unit) {
    // For a unit that is neither enemy nor ally, data stays empty, but its skills are still listed
    // below.
    if (unit.enemy) {
        data = enemyLines(unit);
    } else if (unit.ally) {
        data = allyLines(unit);
    }
    int row = 0;
    for (const Ref<Item> card : unit.enemySkills) {
        const SkillTile& skill = *card->skill;
        // An enemy's skill marked isAllySkill is worded as an ally's skills are, with ofEnemy
        // false.
        skills.show(row++, skill.sprite, unitSkillRow(skill, unit.enemy && !skill.isAllySkill));
    }
}

} // namespace vell
