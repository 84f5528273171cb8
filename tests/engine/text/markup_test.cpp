/*
 * Feeds markup to `parseMarkup` and compares the characters that remain and the style each one
 * carries.
 */
#include "engine/text/markup.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Markup, KeepsWhatIsNoTagAndReplacesWhatIsNoUtf8) {
    // Malformed tags stay as text, while closing tags with nothing to close vanish. A bad UTF-8
    // sequence gives one U+FFFD, not one per byte: ed a0 80 becomes a single character.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"a<br>b<BR />c\r\n", U"a\nb\nc\n"},
        {"</b></color>a", U"a"},
        {"3 < 4 <b>> 2", U"3 < 4 > 2"},
        {"<u><color=#12><size=0%><size=><><b", U"<u><color=#12><size=0%><size=><><b"},
        {"é火🔥", U"é火🔥"},
        {"\x80z\xc0\xaf\xed\xa0\x80\xe7\x81", U"\ufffdz\ufffd\ufffd\ufffd"},
    };
    for (const auto& [markup, characters] : cases)
        EXPECT_TRUE(parseMarkup(markup).characters == characters) << markup;
}

TEST(Markup, TagsNestCrossAndMayStayOpen) {
    const Color veiledBlue = colors::kBlue.withAlpha(0);
    const std::vector<TextStyle> expected{
        {.color = colors::kRed},
        {.color = veiledBlue, .bold = true},
        {.color = colors::kRed, .bold = true},
        {.scale = 1.5f, .italic = true},
    };
    // The first closing colour tag brings red back for c, while bold, opened inside it, stays on.
    // Italic and size are never closed and still reach d.
    EXPECT_EQ(parseMarkup("<color=red>a<color=#0000FF00><b>b</color >c</color></b><i><size=150%>d").styles,
              expected);
}

} // namespace
} // namespace engine
