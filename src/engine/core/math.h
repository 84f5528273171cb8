#pragma once

/// Vectors, rectangles, colours and the few formulas that everything shares.
///
/// Y is up and z points away from the viewer. Angles are degrees. The vectors are glm's, so a variable
/// written without an initialiser holds garbage: write `Vec2 at{}`.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Mat4 = glm::mat4;
using Quat = glm::quat;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// A container's size as the `int` that rules count with.
template <class Container>
constexpr int countOf(const Container& container) {
    return static_cast<int>(std::size(container));
}

template <class Container, class Value>
constexpr bool contains(const Container& container, const Value& value) {
    return std::find(std::begin(container), std::end(container), value) != std::end(container);
}

/// The position of the first element equal to `value`, or -1.
template <class Container, class Value>
constexpr int indexOf(const Container& container, const Value& value) {
    const auto found = std::find(std::begin(container), std::end(container), value);
    return found == std::end(container) ? -1 : static_cast<int>(found - std::begin(container));
}

constexpr float clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Blends from `from` to `to`, with `t` held to [0, 1].
template <class T>
constexpr T blend(const T& from, const T& to, float t) {
    return from + (to - from) * clamp01(t);
}

inline int floorToInt(float value) {
    return static_cast<int>(std::floor(value));
}

inline int ceilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}

/// Halves round to the even neighbour.
inline int roundToInt(float value) {
    return static_cast<int>(std::nearbyint(value));
}

/// Rises from 0 to `length` and falls back again, for ever. A length of 0 or less gives 0.
float pingPong(float t, float length);

/// Steps from `from` towards `to` by at most `maxDistance`, never past it.
Vec3 moveTowards(Vec3 from, Vec3 to, float maxDistance);

/// A turn about z, then x, then y.
Quat fromEuler(Vec3 degrees);
/// The inverse of `fromEuler`, each angle in [0, 360).
Vec3 toEuler(Quat rotation);
/// The rotation that turns +z to `forward`.
Quat lookRotation(Vec3 forward, Vec3 up = {0, 1, 0});

/// An upright rectangle, from its bottom left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return min() + size() * 0.5f; }

    /// The left and bottom edges are inside, the right and top ones outside.
    bool contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool overlaps(const Rect& other) const {
        return other.x < x + width && x < other.x + other.width && other.y < y + height &&
               y < other.y + other.height;
    }
    bool operator==(const Rect&) const = default;
};

/// Distances inwards from a rectangle's four edges.
struct Insets {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static constexpr Insets all(float inset) { return {inset, inset, inset, inset}; }
    bool operator==(const Insets&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min{};
    Vec3 max{};

    static Bounds around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    bool contains(Vec3 p) const { return glm::clamp(p, min, max) == p; }
    void include(Vec3 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    bool operator==(const Bounds&) const = default;
};

struct Ray {
    Vec3 origin{};
    Vec3 direction{0, 0, 1};

    Vec3 at(float distance) const { return origin + direction * distance; }
};

/// Red, green, blue and straight alpha, each from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 0xff) / 255.0f, (rgb >> 8 & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
    }
    /// From "#rrggbb" or "#rrggbbaa"; nothing for any other text.
    static std::optional<Color> parse(std::string_view text);

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};
inline constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};
inline constexpr Color kYellow{1, 0.92f, 0.016f, 1};
inline constexpr Color kCyan{0, 1, 1, 1};
inline constexpr Color kMagenta{1, 0, 1, 1};
} // namespace colors

} // namespace engine
