#pragma once

/// How card faces and tooltips put their texts together. A row that the tables lack reads "???".

#include "services/localization.h"

#include <optional>
#include <string>
#include <string_view>

namespace vell {

struct SkillTile;
struct StatusEffect;

/// The rows of the interface table that card faces and tooltips use.
enum class CardLabel {
    Warrior = 5,
    Wizard = 7,
    Strength = 10,
    Agility,
    Intelligence,
    Wisdom,
    Physical = 21,
    Magical,
    Pure,
    Buff,
    Modifier,
    Effect,
    Debuff,
    IncludesStatuses,
    AfterPlay,
    Exhaust,
    Discard,
    ExhaustExplained,
    DiscardExplained,
    Evasion = 62,
    Upgrade = 74,
    Burn = 79,
};

std::string labelText(CardLabel label);

/// What stands for "AAA", "BBB", "CCC" and "DDD" in a text. A marker without a value stays.
struct Markers {
    std::optional<std::string> aaa{}, bbb{}, ccc{}, ddd{};
};

std::string withMarkers(std::string text, const Markers& markers);
/// Colours the names of five statuses, also inside longer words.
std::string withKeywordColours(std::string text);

/// Up to seven significant digits, without trailing zeros.
std::string numberText(float value);
std::string coloured(std::string_view colour, std::string_view text);
std::string colouredBold(std::string_view colour, std::string_view text);

inline constexpr std::string_view kWhiteText = "#FFFFFF";
inline constexpr std::string_view kGreyText = "#cacaca";
inline constexpr std::string_view kRedText = "#FF0000";

/// "Debuff" or "Buff".
std::string statusKindText(const StatusEffect& status);
/// A row of a sub panel.
std::string explanationText(std::string_view title, std::string_view text);
/// A status's description as a sub panel words it.
std::string statusSummary(const StatusEffect& status);

/// The texts of a skill that a unit plays by itself, its markers filled.
struct UnitSkillTexts {
    std::string title;
    std::string description;
    /// The last form of an ally's skill, whose title ends in " II".
    bool isUpgrade = false;
};

UnitSkillTexts unitSkillTexts(const SkillTile& skill, bool ofEnemy);

/// Sets `text` in the font of the player's language.
void writeText(Ref<Text> textObj, std::string text);

} // namespace vell
