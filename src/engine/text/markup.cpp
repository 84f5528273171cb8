/*
 * Turns markup into plain characters with one style for each. The parser walks the bytes once: at
 * a '<' it tries to apply a tag, and otherwise it decodes one UTF-8 character and appends it with
 * the style then in force. Each kind of tag has its own stack of open values, so tags of different
 * kinds may overlap: closing bold inside italic leaves the italic open. The result is moved out at
 * the end, so a parser serves one text.
 */
#include "engine/text/markup.h"

#include <array>
#include <bit>
#include <charconv>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr std::size_t kLongestTag = 32;
constexpr int kLargestPercent = 1000;

constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"white", colors::kWhite},        {"black", colors::kBlack},
    {"grey", colors::kGrey},          {"red", colors::kRed},
    {"green", colors::kGreen},        {"blue", colors::kBlue},
    {"yellow", colors::kYellow},      {"cyan", colors::kCyan},
    {"orange", Color::hex(0xff8000)}, {"purple", Color::hex(0xa020f0)},
    {"magenta", colors::kMagenta},
};

/// Takes one character off the front of `text`, which is not empty.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length in bytes: 0 for ASCII, 3 for 0xe4, and 1 for a
    // continuation byte without a lead.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t code = lead & (0x7fu >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is left in place, so a '<' after a truncated character
        // can still begin a tag.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    // Indexed by length. A code that would fit into fewer bytes is refused: 0xc0 0xaf gives 0x2f,
    // which is below 0x80.
    constexpr std::array<char32_t, 5> kLowestOfLength{0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xd800 && code <= 0xdfff;
    return code < kLowestOfLength[length] || code > 0x10ffff || surrogate ? kReplacement : code;
}

/// In lower case, without quotes or trailing spaces.
std::string normalised(std::string_view tag) {
    std::string plain;
    // For a tag of nothing but spaces the search gives npos, and adding 1 wraps to 0, which leaves
    // it empty.
    for (const char c : tag.substr(0, tag.find_last_not_of(' ') + 1)) {
        if (c != '"') plain += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return plain;
}

std::optional<Color> colorOf(std::string_view value) {
    for (const auto& [name, color] : kNamedColors) {
        if (name == value) return color;
    }
    return Color::parse(value);
}

std::optional<float> scaleOf(std::string_view value) {
    int percent = 0;
    // On failure or overflow `percent` stays 0, which the range check refuses. For "150%" the rest
    // is "%" and the result 1.5.
    const char* rest = std::from_chars(value.data(), value.data() + value.size(), percent).ptr;
    if (value.substr(rest - value.data()) != "%" || percent <= 0 || percent > kLargestPercent)
        return std::nullopt;
    return static_cast<float>(percent) / 100;
}

/// The values of one kind of tag that are open.
template <class T>
class OpenTags {
public:
    // A value that did not parse opens nothing, and the false makes its tag stay as text.
    bool open(std::optional<T> value) {
        if (value) values_.push_back(*value);
        return value.has_value();
    }
    bool close() {
        if (!values_.empty()) values_.pop_back();
        return true;
    }
    std::optional<T> innermost() const {
        return values_.empty() ? std::nullopt : std::optional<T>{values_.back()};
    }

private:
    std::vector<T> values_;
};

class Parser {
public:
    StyledText parse(std::string_view markup) {
        while (!markup.empty()) {
            // A refused tag leaves `markup` untouched, so its '<' is then taken as a character and
            // the loop still advances.
            if (markup.front() == '<' && takeTag(markup)) continue;
            if (const char32_t character = takeCharacter(markup); character != '\r') append(character);
        }
        return std::move(text_);
    }

private:
    void append(char32_t character) {
        text_.characters += character;
        // The innermost size replaces the outer one: 50% inside 200% gives 0.5, not 1. The bold
        // and italic stacks hold nothing but true, so having a value is enough.
        text_.styles.push_back({colors_.innermost(), scales_.innermost().value_or(1.0f),
                                bold_.innermost().has_value(), italic_.innermost().has_value()});
    }

    bool takeTag(std::string_view& markup) {
        // The limit counts bytes, both brackets included, and keeps a lone '<' from searching the
        // whole text.
        const std::size_t end = markup.substr(0, kLongestTag).find('>');
        if (end == std::string_view::npos || !apply(normalised(markup.substr(1, end - 1)))) return false;
        markup.remove_prefix(end + 1);
        return true;
    }

    bool apply(std::string_view tag) {
        if (tag.starts_with("color=")) return colors_.open(colorOf(tag.substr(tag.find('=') + 1)));
        if (tag.starts_with("size=")) return scales_.open(scaleOf(tag.substr(tag.find('=') + 1)));
        if (tag == "b") return bold_.open(true);
        if (tag == "i") return italic_.open(true);
        if (tag == "/color") return colors_.close();
        if (tag == "/size") return scales_.close();
        if (tag == "/b") return bold_.close();
        if (tag == "/i") return italic_.close();
        if (tag != "br" && tag != "br/" && tag != "br /") return false;
        append('\n');
        return true;
    }

    StyledText text_;
    OpenTags<Color> colors_;
    OpenTags<float> scales_;
    OpenTags<bool> bold_;
    OpenTags<bool> italic_;
};

} // namespace

StyledText parseMarkup(std::string_view markup) {
    return Parser{}.parse(markup);
}

} // namespace engine
