#include "services/localization.h"

#include "engine/core/enum_names.h"
#include "services/run_data.h"

namespace vell {
namespace {

constexpr float kRetryTime = 0.5f;

/// Empty for a value that is no kind.
std::string_view tableName(langugeType kind) {
    using enum langugeType;
    switch (kind) {
    case UI: return "VellLocalizationUI";
    case STORY: return "VellLocalizationStory";
    case MISC: return "VellLocalizationMISC";
    case CARD:
    case CARDUPG:
    case CARDTITLE: return "VellLocalizationCards";
    case STATUS:
    case STATUSTITLE: return "VellLocalizationStatus";
    case ENEMYATK:
    case ENEMYATKTITLE: return "VellLocalizationEnemyAtks";
    case ENEMYNAME: return "VellLocalizationEnemyNames";
    case ARTIFACTDESC:
    case ARTIFACTTITLE: return "VellLocalizationArtifacts";
    case WPNSKILLTITLE:
    case WPNSKILLDESC: return "VellLocalizationWpnSkills";
    case ENDOFRUN: return "VellLocalizationEndOfRun";
    case ALLYATKTITLE:
    case ALLYATK:
    case ALLYATKUPG: return "VellLocalizationAllySkills";
    case EVENTTITLE:
    case EVENTDESC:
    case EVENTANSONE:
    case EVENTANSTWO:
    case EVENTANSONEPASS:
    case EVENTANSTWOPASS:
    case EVENTANSONEFAIL:
    case EVENTANSTWOFAIL: return "VellLocalizationEvents";
    case TUTNAME:
    case TUTDESC: return "VellLocalizationTutorial";
    case ERROR: return "VellLocalizationErrors";
    case NODEDESC: return "VellLocalizationSkillTree";
    }
    return {};
}

} // namespace

void Localization::onRegister() {
    if (!claimInstance(Lifetime::Process)) return;
    if (!RunData::localization) RunData::localization = this;

    for (int kind = 0; kind <= static_cast<int>(langugeType::NODEDESC); ++kind) {
        const std::string_view name = tableName(static_cast<langugeType>(kind));
        if (!tables_.contains(name)) tables_[name] = CSVReader::Read(name);
    }
    const TextTable& labels = tableOf(langugeType::UI);
    for (int row = 0; row < countOf(labels); ++row) {
        if (const auto id = labels[row].find("ID"); id != labels[row].end()) uiRows_[id->second] = row;
    }
}

const TextTable& Localization::tableOf(langugeType textType) const {
    static const TextTable kEmpty;
    const auto found = tables_.find(tableName(textType));
    return found == tables_.end() ? kEmpty : found->second;
}

int Localization::uiRow(std::string_view name) const {
    const auto found = uiRows_.find(name);
    if (found != uiRows_.end()) return found->second;
    logWarning("there is no label \"{}\"", name);
    return -1;
}

bool Localization::isServed() const {
    return language == languageSetting::english || language == languageSetting::chinese;
}

const std::string* Localization::lookUp(Ref<Text> textObj, int index, langugeType textType) const {
    static const std::string kNoText;
    setFontAsset(textObj);
    const TextTable& table = tableOf(textType);
    if (index >= 0 && index < countOf(table)) {
        if (!isServed()) return &kNoText;
        const char* suffix = language == languageSetting::english ? "_ENG" : "_CHINESE";
        const auto cell = table[index].find(std::string(enumName(textType)) + suffix);
        if (cell != table[index].end()) return &cell->second;
    }
    logWarning("Dictonary index out of range!");
    if (textObj) textObj->text = kMissingText;
    return nullptr;
}

void Localization::translateText(Ref<Text> textObj, int index, langugeType textType) const {
    const std::string* text = lookUp(textObj, index, textType);
    if (text && isServed()) textObj->text = *text;
}

std::string Localization::translateandReturnString(Ref<Text> textObj, int index, langugeType textType) const {
    const std::string* text = lookUp(textObj, index, textType);
    return text ? *text : std::string(kMissingText);
}

void Localization::setFontAsset(Ref<Text> textObj) const {
    if (!textObj || !isServed()) return;
    const FontFamily& family = language == languageSetting::english ? englishFontAsset : chineseFontAsset;
    if (family.regular) textObj->font = family;
}

void Localization::setMaterial(Ref<Text> textObj, std::string_view mat) const {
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
    return RunData::localization->translateandReturnString(nullptr, index, textType);
}

std::string designerText(const std::string& english, int index, langugeType textType) {
    return RunData::localization->language == languageSetting::english ? english
                                                                       : translated(index, textType);
}

std::string uiText(std::string_view name) {
    return translated(RunData::localization->uiRow(name), langugeType::UI);
}

void QuickTranslate::translateThis() {
    if (!rowName_.empty()) translationIndex = RunData::localization->uiRow(rowName_);
    RunData::localization->translateText(sibling<Text>(), translationIndex, typeOfText);
}

Routine QuickTranslate::waitForLocalization() {
    while (!RunData::localization) co_await seconds(kRetryTime);
    translateThis();
}

} // namespace vell
