#pragma once

#include <cstdint>
#include <string_view>

namespace vell {

/// A kernel's answer of yes or no, in four bytes. Only a kernel's 255 reads as true: not even one made from
/// `true` does.
struct blittableboolean {
    explicit blittableboolean(bool value = false) : boolValue(value ? 1 : 0) {}

    explicit operator bool() const { return boolValue == 255; }
    std::string_view ToString() const { return *this ? "true" : "false"; }

    std::uint8_t boolValue;
    std::uint8_t padding1 = 0;
    std::uint8_t padding2 = 0;
    std::uint8_t padding3 = 0;
};

} // namespace vell
