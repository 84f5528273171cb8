/*
 * Implements the shared formulas for oscillation, stepping, rotation and colour text. The two
 * Euler conversions depend on the same order of axes and must change together.
 */
#include "engine/core/math.h"

#include <charconv>

namespace engine {

float pingPong(float t, float length) {
    if (length <= 0) return 0;
    const float period = 2 * length;
    // With length 2 and t 5, the period is 4, the remainder 1, and the result 2 - |1 - 2| = 1.
    // Rounding down keeps the remainder positive for negative t as well.
    return length - std::abs(t - std::floor(t / period) * period - length);
}

Vec3 moveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    if (distance <= maxDistance || distance == 0) return to;
    return from + (to - from) * (maxDistance / distance);
}

Quat fromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Vec3{0, 1, 0}) * glm::angleAxis(angles.x, Vec3{1, 0, 0}) *
           glm::angleAxis(angles.z, Vec3{0, 0, 1});
}

Vec3 toEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the sine slightly past 1, where `asin` would give NaN.
    const float sinPitch = std::clamp(-m[2][1], -1.0f, 1.0f);
    // Looking straight up or down, yaw and roll turn about one axis: yaw takes the whole turn.
    const bool locked = std::abs(sinPitch) > 0.999999f;
    const float yaw = locked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]);
    const float roll = locked ? 0 : std::atan2(m[0][1], m[1][1]);
    // Adding 360 before the remainder turns -90 into 270.
    return glm::mod(glm::degrees(Vec3{std::asin(sinPitch), yaw, roll}) + 360.0f, 360.0f);
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    if (forward == Vec3{}) return kNoRotation;
    forward = glm::normalize(forward);
    // A parallel `up` leaves the roll undefined, so another is made from `forward`: looking along
    // (0, 1, 0) gives (0, 0, -1).
    if (glm::length(glm::cross(up, forward)) < 1e-6f) up = {forward.z, forward.x, -forward.y};
    return glm::quatLookAtLH(forward, up);
}

std::optional<Color> Color::parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so "#12g456" is refused here.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    return text.size() == 7 ? hex(value) : hex(value >> 8, (value & 0xff) / 255.0f);
}

} // namespace engine
