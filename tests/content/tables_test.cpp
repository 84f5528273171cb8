/*
 * Checks the localization tables from two sides. Row numbers, taken from definitions or listed by
 * hand, go through expectTexts, which wants a filled cell in both languages at that position. The
 * other tests work on whole tables or definitions: row IDs and language pairs must be consistent,
 * the fonts must have the characters, and the English in definitions must equal the table's.
 * Tables are read from RunData::localization, so the fixture has to have set that up first.
 */
#include "combat/unit.h"
#include "content/content_test.h"
#include "engine/core/enum_names.h"
#include "engine/text/markup.h"
#include "run/skill_node.h"
#include "scenes/theme/theme.h"
#include "services/error_messages.h"
#include "services/run_data.h"
#include "worldmap/random_event.h"

#include <numeric>
#include <set>

namespace vell::test {
namespace {

using Tables = ContentTest;
using enum langugeType;

// Joined to the name of a text kind, these give its two columns, such as CARD_ENG and
// CARD_CHINESE.
constexpr std::array kLanguageSuffixes{"_ENG", "_CHINESE"};

const TextTable& tableOf(langugeType kind) {
    return RunData::localization->tableOf(kind);
}

// Tables are told apart by address, so one that serves several kinds, such as a title and its
// description, is visited once.
std::set<const TextTable*> allTables() {
    std::set<const TextTable*> tables;
    for (const std::string_view name : kEnumNames<langugeType>) {
        if (const auto kind = enumFromName<langugeType>(name)) tables.insert(&tableOf(*kind));
    }
    return tables;
}

// A count of 43 gives rows 0 to 42.
std::vector<int> firstRows(int count) {
    std::vector<int> rows(count);
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
}

// The member pointer says which field holds the row number, since skills keep it in ID but
// artifacts in localizationID.
template <class T>
std::vector<int> rowsOf(const std::vector<T*>& definitions, int T::* row) {
    std::vector<int> rows;
    for (const T* definition : definitions) rows.push_back(definition->*row);
    return rows;
}

void expectTexts(std::initializer_list<langugeType> kinds, const std::vector<int>& rows) {
    for (const langugeType kind : kinds) {
        for (const int row : rows) {
            SCOPED_TRACE(fmt::format("{} {}", enumName(kind), row));
            // The assertion leaves this function before the index below could run past the table;
            // the caller's later checks still run.
            ASSERT_LT(row, countOf(tableOf(kind)));
            const TextRow& cells = tableOf(kind)[row];
            // Rows are fetched by position, so a row inserted or removed higher up would shift the
            // texts. The ID cell exposes that.
            EXPECT_EQ(cells.at("ID"), std::to_string(row));
            for (const char* suffix : kLanguageSuffixes) {
                // A missing column and an empty cell both count as a missing text.
                const auto cell = cells.find(std::string(enumName(kind)) + suffix);
                EXPECT_TRUE(cell != cells.end() && !cell->second.empty()) << suffix;
            }
        }
    }
}

TEST_F(Tables, HoldTheTextsOfEveryDefinition) {
    const auto skillRows = [](std::string_view name) {
        return rowsOf(getResources<SkillTile>(name), &SkillTile::ID);
    };
    expectTexts({CARDTITLE, CARD, CARDUPG}, skillRows(folder::kCards));
    expectTexts({ALLYATKTITLE, ALLYATK, ALLYATKUPG}, skillRows(folder::kAllySkills));
    expectTexts({ENEMYATKTITLE, ENEMYATK}, skillRows(folder::kEnemySkills));
    expectTexts({WPNSKILLTITLE, WPNSKILLDESC}, skillRows(folder::kWeaponSkills));
    expectTexts({STATUSTITLE, STATUS}, rowsOf(statuses(), &StatusEffect::ID));
    expectTexts({ARTIFACTTITLE, ARTIFACTDESC}, rowsOf(artifacts(), &Artifact::localizationID));
    expectTexts({ENEMYNAME}, rowsOf(getResources<Unit>("Units"), &Unit::ID));
    expectTexts({NODEDESC}, rowsOf(getResources<SkillNode>(SkillNode::kFolder), &SkillNode::nodeIndex));

    for (const RandomEvent* event : getResources<RandomEvent>("Events")) {
        const std::vector row{event->eventID};
        expectTexts({EVENTTITLE, EVENTDESC, EVENTANSONE, EVENTANSTWO, EVENTANSONEPASS, EVENTANSTWOPASS}, row);
        // Failure texts are demanded just for the kinds named here. Another event whose answer can
        // fail needs its kind added, or an empty cell passes this test.
        if (event->typeOfEvent == eventType::floatOrb || event->typeOfEvent == eventType::goblinCarnival)
            expectTexts({EVENTANSONEFAIL}, row);
        if (event->typeOfEvent == eventType::alienStatue) expectTexts({EVENTANSTWOFAIL}, row);
    }
}

TEST_F(Tables, HoldEveryRowThatTheRulesAddressByNumber) {
    // These numbers are kept by hand. A row that code starts to address by number is checked here
    // only after it is added.
    expectTexts({UI}, {5,  6,  7,  8,  9,  10, 11, 12, 13, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33,
                       35, 36, 37, 38, 39, 40, 41, 42, 43, 46, 60, 61, 62, 63, 64, 73, 74, 77, 79, 83, 86});
    expectTexts({STORY}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 16, 17, 18, 19, 20, 21, 22, 23});
    expectTexts({MISC}, firstRows(43));
    expectTexts({ENDOFRUN}, firstRows(18));
    expectTexts({TUTNAME, TUTDESC}, firstRows(8));
    // The last enumerator plus one is the row count, so an error added behind it must take its
    // place here.
    expectTexts({ERROR}, firstRows(static_cast<int>(ErrorRow::AlreadyHaveRecruit) + 1));
}

TEST_F(Tables, HaveEachRowOnceAtItsPlaceAndInBothLanguages) {
    for (const TextTable* table : allTables()) {
        std::set<std::string> ids;
        for (int position = 0; position < countOf(*table); ++position) {
            const TextRow& row = (*table)[position];
            const std::string& id = row.at("ID");
            SCOPED_TRACE(fmt::format("row {} of {}", id, row.rbegin()->first));
            EXPECT_TRUE(ids.insert(id).second);
            // An empty ID has no character outside the digits, so it counts as numbered and then
            // fails the comparison with its position.
            const bool isNumbered = id.find_first_not_of("0123456789") == std::string::npos;
            EXPECT_TRUE(!isNumbered || id == std::to_string(position));
            for (const auto& [column, english] : row) {
                if (!column.ends_with("_ENG")) continue;
                // Cutting at the last underscore turns CARD_ENG into CARD, and so into
                // CARD_CHINESE.
                const auto chinese = row.find(column.substr(0, column.rfind('_')) + "_CHINESE");
                ASSERT_NE(chinese, row.end());
                // A numbered row may leave a text empty, but then in both languages. A row with a
                // named ID must have all its English texts.
                EXPECT_EQ(english.empty(), chinese->second.empty());
                EXPECT_TRUE(isNumbered || !english.empty());
            }
        }
    }
}

TEST_F(Tables, UseOnlyCharactersThatTheFontsHave) {
    std::set<char32_t> characters;
    const auto collect = [&characters](const std::string& text) {
        // Parsing first keeps markup out of the set, so the fonts are asked just for what remains
        // as text.
        std::ranges::copy(parseMarkup(text).characters, std::inserter(characters, characters.end()));
    };
    for (const TextTable* table : allTables()) {
        for (const TextRow& row : *table) {
            for (const auto& cell : row) collect(cell.second);
        }
    }
    for (const SkillTile* skill : skills()) collect(skill->skillName + skill->description);
    // A line break needs no glyph.
    characters.erase(U'\n');

    // Each family must have every character by itself, whichever of the two a text is drawn in.
    for (const FontFamily& family : {theme::titleFont(), theme::bodyFont()}) {
        for (const char32_t character : characters)
            EXPECT_TRUE(family.has(character)) << fmt::format("U+{:04X}", static_cast<unsigned>(character));
    }
}

// The lookup follows the running language, so this holds only while the fixture runs in English.
TEST_F(Tables, AgreeWithTheEnglishThatDefinitionsCarry) {
    for (const auto& [name, title] : {std::pair{folder::kCards, CARDTITLE},
                                      {folder::kAllySkills, ALLYATKTITLE},
                                      {folder::kEnemySkills, ENEMYATKTITLE},
                                      {folder::kWeaponSkills, WPNSKILLTITLE}}) {
        for (const SkillTile* skill : getResources<SkillTile>(name))
            EXPECT_EQ(skill->skillName, translated(skill->ID, title)) << name;
    }
    for (const StatusEffect* status : statuses())
        EXPECT_EQ(status->statusName, translated(status->ID, STATUSTITLE));
    for (const Unit* unit : getResources<Unit>("Units"))
        EXPECT_EQ(unit->unitName, translated(unit->ID, ENEMYNAME));
    for (const Artifact* artifact : artifacts()) {
        EXPECT_EQ(artifact->artifactName, translated(artifact->localizationID, ARTIFACTTITLE));
        EXPECT_EQ(artifact->description, translated(artifact->localizationID, ARTIFACTDESC));
    }
}

} // namespace
} // namespace vell::test
