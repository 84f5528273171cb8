/*
 * Turns a kind of type into concrete text settings. `setType` first gives the font, the smallest
 * size and a default colour, and the switch then sets what is particular to the kind.
 */
#include "scenes/theme/theme.h"

#include "engine/storage/resources.h"

namespace vell::theme {

FontFamily titleFont() {
    // One font fills the first three places, so a bold or italic title has the same letters.
    const Font* capitals = resources().font("title");
    return {capitals, capitals, capitals, resources().font("chinese")};
}

FontFamily bodyFont() {
    Resources& all = resources();
    return {all.font("body"), all.font("body-bold"), all.font("body-italic"), all.font("chinese")};
}

void setType(Text& text, Type type) {
    const bool capitals = type == Type::Title || type == Type::Heading;
    text.font = capitals ? titleFont() : bodyFont();
    text.minFontSize = kSmallestText;
    text.color = kIvory;
    // Fields that a case does not name keep their values: a text changed from Number to Body stays
    // bold and outlined.
    switch (type) {
    case Type::Title:
        text.fontSize = 32;
        text.color = colors::kWhite;
        text.gradient = {kIvory, kGilt};
        text.outline = {2, kOutline};
        break;
    case Type::Heading:
        text.fontSize = 22;
        text.color = colors::kWhite;
        text.gradient = {kIvory, kIvoryDark};
        text.outline = {1.5f, kOutline};
        break;
    case Type::Body: text.fontSize = 18; break;
    case Type::Note:
        text.fontSize = kSmallestText;
        text.color = kIronLight;
        break;
    case Type::Number:
        text.fontSize = 18;
        text.bold = true;
        text.wrap = false;
        text.outline = {2, kOutline};
        break;
    }
}

} // namespace vell::theme
