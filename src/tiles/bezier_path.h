#pragma once

#include "services/prelude.h"

#include <array>

namespace vell {

/// Sends small effects along curves across the table: from a modifier to its card, to and from the piles.
class BezierPath : public Component {
public:
    /// Flights a second.
    static constexpr float kFast = 2;
    static constexpr float kSlow = 1.5f;

    /// Carries a `DoBezierPath`.
    const Prefab* fx = nullptr;

    void tileToTileFx(Ref<Object> tile1, Ref<Object> tile2, float speed);
};

/// Flies its object along a cubic curve, shows `endFx` there and lets its particles die out. The object's
/// template sees to its destruction.
class DoBezierPath : public Component {
public:
    using Curve = std::array<Vec2, 4>;

    const Prefab* endFx = nullptr;

    void setupPath(const Curve& points, float speed);

private:
    Routine goRoute(Curve points, float speed);
};

} // namespace vell
