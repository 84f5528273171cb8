#pragma once

/// The member names of a scoped enumeration whose values lie from 0 to 63, as the compiler spells them.

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace engine {
namespace detail {

template <auto Member>
constexpr std::string_view memberName() {
    // "... Member = Type::name; ...]" for a member and "... Member = (Type)7]" for a value without one.
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Member = "));
    text = text.substr(0, text.find_first_of(";]"));
    return text.find("= (") != std::string_view::npos ? "" : text.substr(text.rfind(':') + 1);
}

template <class Enum, int... Values>
constexpr auto memberNames(std::integer_sequence<int, Values...>) {
    return std::array{memberName<static_cast<Enum>(Values)>()...};
}

} // namespace detail

/// By value; empty where a value has no member.
template <class Enum>
inline constexpr auto kEnumNames = detail::memberNames<Enum>(std::make_integer_sequence<int, 64>{});

/// Empty for a value that is no member.
template <class Enum>
constexpr std::string_view enumName(Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < kEnumNames<Enum>.size() ? kEnumNames<Enum>[index] : "";
}

template <class Enum>
constexpr std::optional<Enum> enumFromName(std::string_view name) {
    for (std::size_t index = 0; index < kEnumNames<Enum>.size(); ++index) {
        if (!name.empty() && kEnumNames<Enum>[index] == name) return static_cast<Enum>(index);
    }
    return std::nullopt;
}

} // namespace engine
