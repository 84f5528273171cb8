#pragma once

#include "engine/text/text.h"
#include "services/csv_reader.h"
#include "services/singleton.h"

#include <string>

namespace vell {

/// Only English and Chinese are served; the others give no text.
enum class languageSetting { english, chinese, japanese, korean, french, italian, german, spanish };

/// The kind of a text. It chooses the table, and its name heads the table's two columns for it.
enum class langugeType {
    UI,
    CARD,
    STATUS,
    ARTIFACTDESC,
    MISC,
    STORY,
    CARDUPG,
    CARDTITLE,
    STATUSTITLE,
    ENEMYATKTITLE,
    ENEMYATK,
    ENEMYNAME,
    ARTIFACTTITLE,
    WPNSKILLTITLE,
    WPNSKILLDESC,
    ENDOFRUN,
    ALLYATKTITLE,
    ALLYATK,
    ALLYATKUPG,
    EVENTTITLE,
    EVENTDESC,
    EVENTANSONE,
    EVENTANSTWO,
    EVENTANSONEPASS,
    EVENTANSTWOPASS,
    EVENTANSONEFAIL,
    EVENTANSTWOFAIL,
    TUTNAME,
    TUTDESC,
    ERROR,
    NODEDESC,
};

/// Every text that the player reads, by row and kind, from fifteen tables that are read once.
///
/// A row or a column that does not exist gives `kMissingText`, and a warning in the log.
class Localization : public Singleton<Localization> {
public:
    static constexpr std::string_view kMissingText = "???";

    languageSetting language = languageSetting::english;
    /// One without a regular face leaves each text the font it has.
    FontFamily englishFontAsset;
    FontFamily chineseFontAsset;
    /// Chinese strokes need a finer outline than digits do.
    TextOutline chineseDmgNumMat;

    // Read once, by the first instance; empty until then.
    TextTable localizationDataUI;
    TextTable localizationDataStory;
    TextTable localizationDataMisc;
    TextTable localizationDataCards;
    TextTable localizationDataStatus;
    TextTable localizationDataEnemyAtks;
    TextTable localizationDataEnemyNames;
    TextTable localizationDataArtifacts;
    TextTable localizationWpnSkills;
    TextTable localizationEndOfRun;
    TextTable localizationAllySkills;
    TextTable localizationEvents;
    TextTable localizationTutorial;
    TextTable localizationErrors;
    TextTable localizationSkillTree;

    void translateText(Ref<Text> textObj, int index, langugeType textType) const;
    /// `textObj` may be null. It gets the font, and the text only when the row is missing.
    std::string translateandReturnString(Ref<Text> textObj, int index, langugeType textType) const;
    void setFontAsset(Ref<Text> textObj) const;
    void setMaterial(Ref<Text> textObj, std::string_view mat) const;

    /// The row of the interface table whose ID is `name`, or -1.
    int uiRow(std::string_view name) const;
    const TextTable& tableOf(langugeType textType) const;

    /// Writes one column of a table to the log.
    static void SubDictionaryUsingForEach(const TextTable& data, std::string_view location);

    void onRegister() override;

private:
    /// Null for a missing text, after showing that in `textObj`.
    const std::string* lookUp(Ref<Text> textObj, int index, langugeType textType) const;
    bool isServed() const;

    std::map<std::string, int, std::less<>> uiRows_;
};

/// A text in the player's language, for composing a longer one.
std::string translated(int index, langugeType textType);
/// A text that a definition carries in English: `english` itself, or in another language its row of the
/// tables.
std::string designerText(const std::string& english, int index, langugeType textType);
/// A label of the interface table by its name, such as "settings.title".
std::string uiText(std::string_view name);

/// Fills the text of its own object when it starts, or as soon as the tables are there.
class QuickTranslate : public Component {
public:
    QuickTranslate(int row, langugeType kind) : translationIndex(row), typeOfText(kind) {}
    /// A label of the interface table by its name.
    explicit QuickTranslate(std::string name) : rowName_(std::move(name)) {}

    int translationIndex = 0;
    langugeType typeOfText = langugeType::UI;

    void translateThis();

    void onStart() override { start(waitForLocalization()); }

private:
    Routine waitForLocalization();

    std::string rowName_;
};

} // namespace vell
