/*
 * Builds the strings for card faces and tooltips. A row is fetched from the language tables, its
 * markers are replaced by the numbers of a skill or status, and colour tags are wrapped around the
 * result where wanted. The functions keep no state of their own; `writeText` is the one that
 * touches a text object, giving it the font along with the string.
 */
#include "tiles/card_texts.h"

#include "combat/status_effect.h"
#include "services/run_data.h"
#include "tiles/skill_tile.h"

#include <fmt/core.h>

#include <utility>

namespace vell {
namespace {

// Matched by exact spelling and case, so a text that words a status differently stays uncoloured.
constexpr std::pair<std::string_view, std::string_view> kKeywordColours[] = {
    {"Poison", "#A6EB2B"}, {"Desolate", "#FF0802"}, {"Frost", "#639FFD"},
    {"Burn", "#FF5800"},   {"Rage", "#FF0802"},
};

void replaceAll(std::string& text, std::string_view word, std::string_view replacement) {
    // The search goes on behind the inserted text. Keyword replacements contain the keyword
    // itself, as in `<color=#FF5800>Burn</color>`, and searching from the same spot would never
    // end.
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + replacement.size()))
        text.replace(at, word.size(), replacement);
}

} // namespace

std::string labelText(CardLabel label) {
    // The enum value is the row number, so reordering the labels changes the texts: `Agility`
    // follows `Strength = 10` and reads row 11.
    return translated(static_cast<int>(label), langugeType::UI);
}

std::string withMarkers(std::string text, const Markers& markers) {
    // The markers are filled in turn, so a value that itself contained "BBB" would be replaced by
    // the next step.
    if (markers.aaa) replaceAll(text, "AAA", *markers.aaa);
    if (markers.bbb) replaceAll(text, "BBB", *markers.bbb);
    if (markers.ccc) replaceAll(text, "CCC", *markers.ccc);
    if (markers.ddd) replaceAll(text, "DDD", *markers.ddd);
    return text;
}

std::string withKeywordColours(std::string text) {
    // No tag contains another of the keywords, so a later pass can't break up what an earlier one
    // inserted.
    for (const auto& [word, colour] : kKeywordColours) replaceAll(text, word, coloured(colour, word));
    return text;
}

std::string numberText(float value) {
    // 20 becomes "20" and 12.5 stays "12.5"; from ten million on, the format switches to an
    // exponent.
    return fmt::format("{:.7g}", value);
}

std::string coloured(std::string_view colour, std::string_view text) {
    return fmt::format("<color={}>{}</color>", colour, text);
}

std::string colouredBold(std::string_view colour, std::string_view text) {
    return fmt::format("<color={}><b>{}</b></color>", colour, text);
}

std::string statusKindText(const StatusEffect& status) {
    return labelText(status.isDebuff ? CardLabel::Debuff : CardLabel::Buff);
}

std::string explanationText(std::string_view title, std::string_view text) {
    return colouredBold(kWhiteText, fmt::format("{}:", title)) + " " + coloured(kWhiteText, text);
}

std::string statusSummary(const StatusEffect& status) {
    // Status rows rely on this order: AAA is the percentage, BBB the duration, CCC the flat damage
    // and DDD the chance to occur.
    return withMarkers(translated(status.ID, langugeType::STATUS),
                       {numberText(status.pctStatus), std::to_string(status.duration),
                        numberText(status.dmgBuffAmt), numberText(status.pctChanceToOccur)});
}

UnitSkillTexts unitSkillTexts(const SkillTile& skill, bool ofEnemy) {
    using enum langugeType;
    // A skill counts as upgraded when no further upgrade follows it, unless it is purely an
    // enemy's.
    const bool isUpgrade = !skill.skillUpgrade && (skill.isAllySkill || !skill.isEnemySkill);
    // An upgraded form is read from the ally tables even if an enemy plays it. It shares the title
    // row with the basic form but has its own description table.
    const bool fromEnemyTable = ofEnemy && !isUpgrade;
    const std::string title = translated(skill.ID, fromEnemyTable ? ENEMYATKTITLE : ALLYATKTITLE);
    const std::string description =
        translated(skill.ID, fromEnemyTable ? ENEMYATK : (isUpgrade ? ALLYATKUPG : ALLYATK));
    return {
        isUpgrade ? title + " II" : title,
        withMarkers(description, {std::to_string(skill.baseAtkDmg), std::to_string(skill.baseHealingAmt)}),
        isUpgrade};
}

void writeText(Ref<Text> textObj, std::string text) {
    RunData::localization->setFontAsset(textObj);
    textObj->text = std::move(text);
}

} // namespace vell
