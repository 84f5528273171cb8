#pragma once

#include <optional>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define VELL_CHECKS_LEAKS
#endif
#endif

namespace engine::test {

/// Mesa loses a little memory when it is unloaded, by which time no suppression can name it. So what is
/// allocated while one of these lives is not reported as a leak; only tests that draw have one.
#ifdef VELL_CHECKS_LEAKS
using DriverLeaksIgnored = __lsan::ScopedDisabler;
#else
struct DriverLeaksIgnored {};
#endif

inline std::optional<DriverLeaksIgnored> ignoreDriverLeaks(bool draws) {
    if (!draws) return std::nullopt;
    return std::optional<DriverLeaksIgnored>{std::in_place};
}

} // namespace engine::test
