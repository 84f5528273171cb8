#pragma once

/// Reads rich text. Any bytes are accepted: what is no known tag stays as text, and what is no UTF-8 becomes
/// the replacement character.

#include "engine/core/math.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextStyle {
    /// Without one, the text's own colour.
    std::optional<Color> color;
    /// Of the font size.
    float scale = 1;
    bool bold = false;
    bool italic = false;

    bool operator==(const TextStyle&) const = default;
};

/// Characters without their tags, and one style for each. A line break is '\n'.
struct StyledText {
    std::u32string characters;
    std::vector<TextStyle> styles;
};

/// Knows <color=#rrggbb[aa]> (or a colour's name), <b>, <i>, <size=N%> and <br>, in either case and with
/// spaces before the closing bracket. Tags nest; one left open runs to the end, and a stray closing tag is
/// dropped.
StyledText parseMarkup(std::string_view markup);

} // namespace engine
