/*
 * Tests text at two levels. The layout tests break paragraphs into lines and check glyph counts,
 * chosen faces and measured sizes. The drawing tests render whole frames and judge them by the box
 * around the pixels of one colour, by their difference from an earlier frame, or by the number of
 * uploads.
 */
#include "engine/text/text.h"

#include "engine/render/screen_test.h"
#include "engine/storage/resources.h"

#include <gmock/gmock.h>

namespace engine::test {
namespace {

using ::testing::ElementsAre;

FontFamily bodyFont() {
    return {resources().font("body"), resources().font("body-bold"), resources().font("body-italic"),
            resources().font("chinese")};
}

Ref<Text> addText(Ref<Object> box, std::string markup, float fontSize = 20) {
    const Ref<Text> text = box->add<Text>();
    text->font = bodyFont();
    text->text = std::move(markup);
    text->fontSize = fontSize;
    return text;
}

class TextLayoutTest : public ::testing::Test {
protected:
    /// How many glyphs each line has, at a width in font sizes.
    static std::vector<int> lineLengths(std::string_view markup, float width) {
        std::vector<int> lengths;
        for (const Paragraph::Line& line : Paragraph(markup, bodyFont(), false).breakLines(width, 1).lines)
            lengths.push_back(line.end - line.first);
        return lengths;
    }

    // Declared before the box, so it exists when the box is created and outlives it.
    Engine engine;
    Ref<Object> box = Object::create("Box");
};

TEST_F(TextLayoutTest, BreaksLinesByTheUnicodeRules) {
    EXPECT_THAT(lineLengths("mmm mm   mmmm", 5), ElementsAre(6, 4));
    // A width of 0 sets no limit, so just the tags break here. Any positive width does limit, but
    // a line still takes at least one glyph, as the next check shows.
    EXPECT_THAT(lineLengths("a<br><br>b", 0), ElementsAre(1, 0, 1));
    EXPECT_THAT(lineLengths("mmm", 0.1f), ElementsAre(1, 1, 1));
    EXPECT_THAT(lineLengths("造成伤害并抽牌", 4), ElementsAre(4, 3));
    // Four glyphs would fit, but the comma would then open the second line, so the character
    // before it moves down as well.
    EXPECT_THAT(lineLengths("造成伤害，抽牌", 4), ElementsAre(3, 4)) << "no line starts with a comma";
    EXPECT_THAT(lineLengths("施加了“流血”", 4), ElementsAre(3, 4)) << "no line ends with an opening quote";
    EXPECT_THAT(lineLengths("a\uffff<br>b", 0), ElementsAre(2, 1)) << "no character ends the text";
}

TEST_F(TextLayoutTest, TakesEachCharacterFromTheFirstFaceThatHasIt) {
    const FontFamily family = bodyFont();
    // The last character is inside the bold tag but missing from the bold face. It comes from the
    // fallback face, which is then marked to be thickened in place of a real bold.
    const Paragraph paragraph("a<b>b火", family, false);
    std::vector<std::pair<const Font*, bool>> faces;
    for (const Paragraph::Glyph& glyph : paragraph.glyphs()) faces.emplace_back(glyph.font, glyph.thicken);
    EXPECT_THAT(faces, ElementsAre(std::pair{family.regular, false}, std::pair{family.bold, false},
                                   std::pair{family.fallback, true}));
    EXPECT_TRUE(family.has(U'火'));
    EXPECT_FALSE(family.has(U'🔥'));
    EXPECT_THROW(Font{EngineSetup::defaultDataFolder() / "shaders/unlit.glsl"}, FatalError);
}

TEST_F(TextLayoutTest, FitsItsPreferredSizeAndShrinksOnlyAsFarAsItMay) {
    const Ref<Text> text = addText(box, "Deal <b>12</b> damage to every enemy");
    // Spaces count and tags do not: 24 letters and digits with 5 spaces.
    EXPECT_EQ(text->characterCount(), 29);
    const Vec2 oneLine = text->preferredSize();
    // One unit less than the single line needs forces a second line, while a box of exactly the
    // preferred size must not count as too small.
    EXPECT_FLOAT_EQ(text->preferredSize(oneLine.x - 1).y, 2 * oneLine.y);
    box->setSize(oneLine);
    EXPECT_FALSE(text->overflows());

    // 35 characters in the room of 29 need a size of about 20 * 29 / 35 = 16.6. A minimum of 19 is
    // therefore still too large, and 14 is enough.
    text->text += " twice";
    EXPECT_TRUE(text->overflows());
    text->minFontSize = 19;
    EXPECT_TRUE(text->overflows());
    text->minFontSize = 14;
    EXPECT_FALSE(text->overflows());
}

class TextDrawingTest : public ScreenTest {
protected:
    /// The box around the pixels in which `channel` is the strongest by far.
    Rect inkOf(int channel) {
        const Bitmap seen = frame();
        // `min` starts at the far corner and `max` at zero, so the first pixel that counts sets
        // both. `max` takes the pixel's far edge, so one pixel gives a box of size 1.
        Vec2i min = seen.size, max{};
        for (int i = 0; i < countOf(seen.pixels); ++i) {
            const Rgba8& pixel = seen.pixels[i];
            // Skips dark pixels and those where the channel has less than four fifths of the sum.
            // White has a third in each channel and never counts.
            if (pixel.r + pixel.g + pixel.b < 200 || pixel[channel] < 0.8 * (pixel.r + pixel.g + pixel.b))
                continue;
            const Vec2i at{i % seen.size.x, i / seen.size.x};
            min = glm::min(min, at);
            max = glm::max(max, at + 1);
        }
        return Rect::between(min, max);
    }

    static constexpr int kRed = 0, kGreen = 1, kBlue = 2;
};

TEST_F(TextDrawingTest, ShowsItsColoursOutlineAndVisibleCharactersInPlace) {
    const Ref<Text> text = addText(addBox(canvas, {400, 200}), "<color=red>H<color=blue>H", 100);
    const Rect first = inkOf(kRed), second = inkOf(kBlue);
    EXPECT_NEAR(first.center().y, 360, 2);
    // The pair is centred on x = 640: the first letter starts as far to the left of it as the
    // second one ends to the right.
    EXPECT_NEAR(640 - first.x, second.max().x - 640, 2);

    // Hiding the second letter must not centre the first one anew.
    text->maxVisibleCharacters = 1;
    EXPECT_EQ(inkOf(kRed), first);
    text->outline = {4, colors::kGreen};
    // An outline of 4 adds 4 on either side, hence 8.
    EXPECT_NEAR(inkOf(kGreen).width, first.width + 8, 2);

    text->text = "H";
    text->outline = {};
    text->gradient = TextGradient{colors::kRed, colors::kBlue};
    // In the middle of the gradient neither colour reaches four fifths, so a gap separates the two
    // boxes.
    EXPECT_GT(inkOf(kRed).y, inkOf(kBlue).max().y);
}

TEST_F(TextDrawingTest, IsRasterisedAtItsSizeOnScreenAndOnWholePixels) {
    const Ref<Object> box = addBox(canvas, {400, 200});
    const Ref<Text> text = addText(box, "Sharp 锐利", 40);
    const Bitmap plain = frame();

    // Size 10 at scale 4 is again 40 on screen, and the offset of less than half a pixel has to be
    // rounded away for the frames to match.
    text->fontSize = 10;
    box->setLocalScale(4);
    box->setAnchoredPosition({0.3f, -0.4f});
    EXPECT_LE(difference(frame(), plain), 2);
}

TEST_F(TextDrawingTest, AnAnimatedScaleRasterisesFewGlyphsAndEndsSharp) {
    window().resize({320, 180});
    const Ref<Object> box = addBox(canvas, {400, 200});
    addText(box, "8", 80);
    const Bitmap atRest = frame();

    int uploads = 0;
    // The scale falls from 2 to 1 over 31 frames. With three uploads at most, most of these frames
    // must stretch glyphs that were rasterised for another size.
    for (int step = 30; step >= 0; --step) {
        box->setLocalScale(1 + static_cast<float>(step) / 30);
        frame();
        uploads += window().stats().uploads;
    }
    EXPECT_LE(uploads, 3);
    // A few frames at rest let the glyphs be rasterised for the final size, after which the
    // picture must be identical.
    for (int wait = 0; wait < 3; ++wait) frame();
    EXPECT_EQ(difference(frame(), atRest), 0);
}

} // namespace
} // namespace engine::test
