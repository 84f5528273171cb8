/*
 * Flies an effect from one tile to another along a cubic Bezier curve. `tileToTileFx` works out
 * four control points in world space, creates the effect at the first and hands them to its
 * `DoBezierPath`, whose coroutine then moves the object once per frame. On arrival the end effect
 * appears.
 */
#include "tiles/bezier_path.h"

#include "engine/animation/particles.h"
#include "engine/scene/prefab.h"

namespace vell {
namespace {

// The curve leaves steeply and comes down from a lower arc. In world units, each scaled by a random share.
constexpr float kRiseAtStart = 5;
constexpr float kRiseAtEnd = 2;
constexpr float kLeastShare = 0.3f;
constexpr float kMostShare = 0.7f;

// The four weights add up to 1: t = 0 gives the first point, t = 1 the last, and t = 0.5 weighs
// them 1/8, 3/8, 3/8 and 1/8.
Vec2 pointOn(const DoBezierPath::Curve& points, float t) {
    const float left = 1 - t;
    return left * left * left * points[0] + 3 * t * left * left * points[1] + 3 * t * t * left * points[2] +
           t * t * t * points[3];
}

} // namespace

void BezierPath::tileToTileFx(Ref<Object> tile1, Ref<Object> tile2, float speed) {
    // Gives a rise of 1.5 to 3.5 units at the start; the end gets 0.6 to 1.4.
    const Vec2 startRise{0, kRiseAtStart * rng().range(kLeastShare, kMostShare)};
    const Vec2 endRise{0, kRiseAtEnd * rng().range(kLeastShare, kMostShare)};
    const Vec2 from = tile1->toWorld({tile1->rect().center(), 0});
    const Vec2 to = tile2->toWorld({tile2->rect().center(), 0});

    const Ref<Object> effect = fx->instantiateAt({from, 0}, object()->parent());
    effect->get<DoBezierPath>()->setupPath({from, from + startRise, to + endRise, to}, speed);
}

void DoBezierPath::setupPath(const Curve& points, float speed) {
    start(goRoute(points, speed));
}

Routine DoBezierPath::goRoute(Curve points, float speed) {
    // The speed must be positive or the flight never ends. A speed of 2 takes about half a second.
    for (float t = 0; t < 1;) {
        t += deltaTime() * speed;
        // The last step can carry t past 1; clamping it lands the object exactly on the final
        // point, where `endFx` is created.
        object()->setPosition({pointOn(points, clamp01(t)), 0});
        co_await nextFrame();
    }
    endFx->instantiateAt(object()->position(), object()->parent());
    for (const Ref<ParticleSystem> particles : object()->getAllInChildren<ParticleSystem>()) {
        particles->emitting = false;
    }
}

} // namespace vell
