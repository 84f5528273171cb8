/*
 * Reads a number from digits and cuts UTF-8 text between whole characters.
 */
#include "grid/misc.h"

#include <cstdint>

namespace Mosa {

int Misc::FastConvertToInt(std::string_view text) {
    const bool negative = text.starts_with('-');
    std::uint32_t value = 0;
    // Unsigned arithmetic wraps, where signed overflow would be undefined.
    for (const unsigned char code : text.substr(negative ? 1 : 0)) value = value * 10 + code - '0';
    return static_cast<int>(negative ? 0 - value : value);
}

std::string StringExtensions::Truncate(std::string_view text, int length) {
    int characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character, so only the others count towards
        // `length`.
        const bool continuesCharacter = (text[i] & 0xc0) == 0x80;
        if (!continuesCharacter && ++characters > length) return std::string(text.substr(0, i));
    }
    return std::string(text);
}

} // namespace Mosa
