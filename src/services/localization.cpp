/*
 * Loads the text tables once and answers lookups by row, kind and language. The kind does two
 * jobs: `tableFor` maps it to a table, and its name with a language suffix picks the column.
 * `lookUp` holds the shared rules, and the public calls either write its result into a `Text` or
 * return it as a string. UI labels can also be found by name, through an index built after
 * loading.
 */
#include "services/localization.h"

#include "engine/core/enum_names.h"
#include "services/run_data.h"

#include <array>

namespace vell {
namespace {

constexpr float kRetryTime = 0.5f;

using TableField = TextTable Localization::*;

// Pairs a table's name with the member that receives it, so one loop can load them all.
struct TableFile {
    std::string_view name;
    TableField field;
};

/// In the order in which they are read.
constexpr std::array<TableFile, 15> kTableFiles{{
    {"VellLocalizationUI", &Localization::localizationDataUI},
    {"VellLocalizationStory", &Localization::localizationDataStory},
    {"VellLocalizationMISC", &Localization::localizationDataMisc},
    {"VellLocalizationCards", &Localization::localizationDataCards},
    {"VellLocalizationStatus", &Localization::localizationDataStatus},
    {"VellLocalizationEnemyAtks", &Localization::localizationDataEnemyAtks},
    {"VellLocalizationEnemyNames", &Localization::localizationDataEnemyNames},
    {"VellLocalizationArtifacts", &Localization::localizationDataArtifacts},
    {"VellLocalizationWpnSkills", &Localization::localizationWpnSkills},
    {"VellLocalizationEndOfRun", &Localization::localizationEndOfRun},
    {"VellLocalizationAllySkills", &Localization::localizationAllySkills},
    {"VellLocalizationEvents", &Localization::localizationEvents},
    {"VellLocalizationTutorial", &Localization::localizationTutorial},
    {"VellLocalizationErrors", &Localization::localizationErrors},
    {"VellLocalizationSkillTree", &Localization::localizationSkillTree},
}};

/// Null for a value that is no kind.
TableField tableFor(langugeType kind) {
    using enum langugeType;
    // Kinds that share a table differ only in their column: CARD and CARDTITLE both read the cards
    // table, in English from `CARD_ENG` and `CARDTITLE_ENG`.
    switch (kind) {
    case UI: return &Localization::localizationDataUI;
    case STORY: return &Localization::localizationDataStory;
    case MISC: return &Localization::localizationDataMisc;
    case CARD:
    case CARDUPG:
    case CARDTITLE: return &Localization::localizationDataCards;
    case STATUS:
    case STATUSTITLE: return &Localization::localizationDataStatus;
    case ENEMYATK:
    case ENEMYATKTITLE: return &Localization::localizationDataEnemyAtks;
    case ENEMYNAME: return &Localization::localizationDataEnemyNames;
    case ARTIFACTDESC:
    case ARTIFACTTITLE: return &Localization::localizationDataArtifacts;
    case WPNSKILLTITLE:
    case WPNSKILLDESC: return &Localization::localizationWpnSkills;
    case ENDOFRUN: return &Localization::localizationEndOfRun;
    case ALLYATKTITLE:
    case ALLYATK:
    case ALLYATKUPG: return &Localization::localizationAllySkills;
    case EVENTTITLE:
    case EVENTDESC:
    case EVENTANSONE:
    case EVENTANSTWO:
    case EVENTANSONEPASS:
    case EVENTANSTWOPASS:
    case EVENTANSONEFAIL:
    case EVENTANSTWOFAIL: return &Localization::localizationEvents;
    case TUTNAME:
    case TUTDESC: return &Localization::localizationTutorial;
    case ERROR: return &Localization::localizationErrors;
    case NODEDESC: return &Localization::localizationSkillTree;
    }
    return nullptr;
}

} // namespace

void Localization::onRegister() {
    // An instance that fails to claim the place stops here and loads nothing.
    if (!claimInstance(Lifetime::Process)) return;
    if (!RunData::localization) RunData::localization = this;

    for (const auto& [name, table] : kTableFiles) this->*table = CSVReader::Read(name);
    // The index needs the UI table, so it comes after the loading loop. Rows without an "ID" cell
    // are left out, and if an ID occurs twice the later row wins.
    const TextTable& labels = tableOf(langugeType::UI);
    for (int row = 0; row < countOf(labels); ++row) {
        if (const auto id = labels[row].find("ID"); id != labels[row].end()) uiRows_[id->second] = row;
    }
}

const TextTable& Localization::tableOf(langugeType textType) const {
    // Static because the function returns a reference. An unknown kind thus behaves like a table
    // without rows, where every index is out of range.
    static const TextTable kEmpty;
    const TableField table = tableFor(textType);
    return table ? this->*table : kEmpty;
}

int Localization::uiRow(std::string_view name) const {
    const auto found = uiRows_.find(name);
    if (found != uiRows_.end()) return found->second;
    logWarning("there is no label \"{}\"", name);
    // -1 fails the range check in `lookUp`, so an unknown name ends up as `kMissingText` rather
    // than as some other row.
    return -1;
}

bool Localization::isServed() const {
    return language == languageSetting::english || language == languageSetting::chinese;
}

// Has three outcomes: the cell's text, an empty string when the language is not served, or null
// when there is no such row or column. On null the missing text has already been written to
// `textObj`, if there is one.
const std::string* Localization::lookUp(Ref<Text> textObj, int index, langugeType textType) const {
    static const std::string kNoText;
    // Runs before the lookup, so the font is switched even when no text is found.
    setFontAsset(textObj);
    const TextTable& table = tableOf(textType);
    if (index >= 0 && index < countOf(table)) {
        // Checked after the range, so a bad index is reported in any language, while a valid one
        // gives the empty string here.
        if (!isServed()) return &kNoText;
        const char* suffix = language == languageSetting::english ? "_ENG" : "_CHINESE";
        const auto cell = table[index].find(std::string(enumName(textType)) + suffix);
        if (cell != table[index].end()) return &cell->second;
    }
    // Also reached when the row exists but lacks the column, as after a short line in the file.
    logWarning("Dictonary index out of range!");
    if (textObj) textObj->text = kMissingText;
    return nullptr;
}

void Localization::translateText(Ref<Text> textObj, int index, langugeType textType) const {
    const std::string* text = lookUp(textObj, index, textType);
    // Null needs no work, since `lookUp` has written the missing text. In a language that is not
    // served the old text stays. Otherwise `textObj` must not be null.
    if (text && isServed()) textObj->text = *text;
}

std::string Localization::translateandReturnString(Ref<Text> textObj, int index, langugeType textType) const {
    const std::string* text = lookUp(textObj, index, textType);
    // Returns a copy and leaves writing it to the caller; only a failed lookup touches the text of
    // `textObj`.
    return text ? *text : std::string(kMissingText);
}

void Localization::setFontAsset(Ref<Text> textObj) const {
    if (!textObj || !isServed()) return;
    const FontFamily& family = language == languageSetting::english ? englishFontAsset : chineseFontAsset;
    // A family without a regular face is not applied, so the text keeps its present font.
    if (family.regular) textObj->font = family;
}

void Localization::setMaterial(Ref<Text> textObj, std::string_view mat) const {
    // Only Chinese damage numbers get a different outline; any other language or name leaves the
    // text as it is.
    if (!textObj || language != languageSetting::chinese || mat != "DMG") return;
    logInfo("setting font to dmg for chiense");
    textObj->outline = chineseDmgNumMat;
}

void Localization::SubDictionaryUsingForEach(const TextTable& data, std::string_view location) {
    for (const TextRow& row : data) {
        if (const auto cell = row.find(location); cell != row.end()) logInfo("{}", cell->second);
    }
}

std::string translated(int index, langugeType textType) {
    // Passes no `Text`, so font and missing text are not applied to anything and the caller just
    // gets the string.
    return RunData::localization->translateandReturnString(nullptr, index, textType);
}

std::string designerText(const std::string& english, int index, langugeType textType) {
    // English comes from the caller and never reaches the table, so a wrong `index` shows only in
    // another language.
    return RunData::localization->language == languageSetting::english ? english
                                                                       : translated(index, textType);
}

std::string uiText(std::string_view name) {
    // An unknown name gives row -1 and therefore returns `kMissingText`.
    return translated(RunData::localization->uiRow(name), langugeType::UI);
}

void QuickTranslate::translateThis() {
    // A row name takes precedence and overwrites `translationIndex`; without one the index is used
    // as it was set.
    if (!rowName_.empty()) translationIndex = RunData::localization->uiRow(rowName_);
    RunData::localization->translateText(sibling<Text>(), translationIndex, typeOfText);
}

// Tests before it waits, so with the service already present the text is translated without delay;
// otherwise it tries again every `kRetryTime` seconds.
Routine QuickTranslate::waitForLocalization() {
    while (!RunData::localization) co_await seconds(kRetryTime);
    translateThis();
}

} // namespace vell
