/*
 * Tests how CSV text is read into rows keyed by the header, and how the service puts translated
 * text and fonts into labels. The CSV tests need no game; the others start one through the fixture
 * and reach the service by RunData::localization. It is read again after each relaunch.
 */
#include "engine/storage/resources.h"
#include "support/foreign_locale.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

namespace vell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(CSVReader, ReadsRowsByTheHeader) {
    // Packs the edge cases into one text: a quoted comma stays, the backslash goes, a lone
    // carriage return ends a row, and rows that are blank or have no ID are skipped. 0.90 and 007
    // come out as 0.9 and 7, the fourth value has no header and is dropped, and a short row lacks
    // the missing key.
    const TextTable table =
        CSVReader::parse("ID,A,B\r\n0,\"one, \\two\", x \n\r\n,skipped,\r1,0.90,007,dropped\n2,inf\n");
    EXPECT_THAT(table, ElementsAre(TextRow{{"ID", "0"}, {"A", "one, two"}, {"B", " x "}},
                                   TextRow{{"ID", "1"}, {"A", "0.9"}, {"B", "7"}},
                                   TextRow{{"ID", "2"}, {"A", "inf"}}));
    EXPECT_THAT(CSVReader::parse("ID,A\n"), IsEmpty());
    EXPECT_THAT(CSVReader::parse(""), IsEmpty());
}

TEST(CSVReader, ReadsNumbersAlikeUnderALocaleWithADecimalComma) {
    const engine::test::ForeignLocale foreign;
    // Seven digits are written in full, where a stream's default precision of six would give
    // 1.23457e+06.
    EXPECT_THAT(CSVReader::parse("ID,A,B\n1,0.90,1234567\n"),
                ElementsAre(TextRow{{"ID", "1"}, {"A", "0.9"}, {"B", "1234567"}}));
}

using LocalizationTest = test::GameTest;

TEST_F(LocalizationTest, AnswersInItsLanguageAndMarksWhatIsMissing) {
    // German has no text here, so the label keeps the words and the font that the loop gives it.
    const struct {
        languageSetting language;
        const char* text;
        const char* font;
    } cases[] = {{languageSetting::english, "You need more gold", "body"},
                 {languageSetting::chinese, "金币不足", "chinese"},
                 {languageSetting::german, "as it was", "title"}};
    for (const auto& [language, expected, font] : cases) {
        relaunch({.language = language});
        RunData::localization->englishFontAsset.regular = resources().font("body");
        RunData::localization->chineseFontAsset.regular = resources().font("chinese");
        const Ref<Text> text = Object::create("")->add<Text>();
        text->text = "as it was";
        text->font.regular = resources().font("title");
        RunData::localization->translateText(text, 0, langugeType::ERROR);
        EXPECT_EQ(text->text, expected);
        EXPECT_EQ(text->font.regular, resources().font(font));

        EXPECT_EQ(RunData::localization->translateandReturnString(text, 13, langugeType::ERROR), "???");
        EXPECT_EQ(text->text, "???");
        EXPECT_EQ(translated(-1, langugeType::ERROR), "???");
        EXPECT_EQ(translated(0, static_cast<langugeType>(31)), "???");
    }
}

TEST_F(LocalizationTest, TheFirstServiceStaysAndALabelWaitsForOne) {
    game();
    const Ref<Localization> first = RunData::localization;
    const Ref<Localization> second = Object::create("")->add<Localization>();
    game().step();
    EXPECT_FALSE(second);
    EXPECT_EQ(RunData::localization, first);

    // The service goes at once, so the label starts without one and must still be trying two
    // seconds later.
    first->object()->destroyNow();
    const Ref<Text> text = Object::create("")->add<Text>();
    text->object()->add<QuickTranslate>("settings.title");
    game().wait(2);
    Object::create("")->add<Localization>();
    game().wait(0.55f);
    EXPECT_EQ(text->text, "Settings");
}

} // namespace
} // namespace vell
