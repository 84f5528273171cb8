/*
 * Shakes an object with short random jolts. shakeScreen sets strength and time, onUpdate runs the
 * time down, and the endless shaker routine reads both.
 */
#include "combat/screen_shake.h"

#include "engine/storage/stores.h"
#include "services/keys.h"

#include <array>

namespace vell {
namespace {

constexpr float kJoltTime = 0.05f;
constexpr std::array<Vec3, 4> kDirections{{{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}}};

} // namespace

void ScreenShake::shakeScreen(float intensity, float time) {
    if (preferences().getInt(pref::kScreenShake) != 0) return;
    ShakeAmount = intensity;
    ShakeTimer = time;
}

void ScreenShake::onUpdate() {
    if (ShakeTimer > 0) ShakeTimer -= deltaTime();
}

Routine ScreenShake::shaker() {
    for (;;) {
        if (ShakeTimer > 0) {
            const Vec3 offset = rng().pick(kDirections) * ShakeAmount;
            object()->setPosition(object()->position() + offset);
            co_await seconds(kJoltTime);
            // Subtracts the saved offset instead of restoring a saved position, so movement from
            // elsewhere during the jolt is kept.
            object()->setPosition(object()->position() - offset);
        }
        co_await seconds(kJoltTime);
    }
}

} // namespace vell
