#include "combat/hit_stop.h"

#include "engine/storage/stores.h"
#include "engine/text/text.h"
#include "services/keys.h"

namespace vell {
namespace {

constexpr float kSlowedScale = 0.45f;
constexpr float kNormalSpeed = 1;
constexpr float kTopSpeed = 2;
constexpr float kSpeedStep = 0.25f;

} // namespace

void HitStop::onStart() {
    // A speed that was never stored reads 0; one below that would stop the clock for good.
    gameSpeed = std::clamp(preferences().getFloat(pref::kGameSpeed), kNormalSpeed, kTopSpeed);
    showSpeed();
}

void HitStop::onFixedUpdate() {
    setSpeed(stopDuration > 0 ? kSlowedScale : gameSpeed);
    if (stopDuration > 0) stopDuration -= deltaTime();
}

void HitStop::increaseSpeed() {
    gameSpeed = gameSpeed < kTopSpeed ? gameSpeed + kSpeedStep : kNormalSpeed;
    preferences().setFloat(pref::kGameSpeed, gameSpeed);
    setSpeed(gameSpeed);
    showSpeed();
}

void HitStop::showSpeed() {
    if (gameSpeedTxt) gameSpeedTxt->text = fmt::format("{:g}x", gameSpeed);
}

} // namespace vell
