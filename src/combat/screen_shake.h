#pragma once

#include "services/run_data.h"

namespace vell {

/// Jolts its own object, usually a camera, and always puts it back by exactly as much.
class ScreenShake : public Component {
public:
    /// World units.
    float ShakeAmount = 0.2f;
    float ShakeTimer = 0;

    /// Replaces any shake under way. Does nothing when the player has turned shaking off.
    void shakeScreen(float intensity, float time);

    void onRegister() override { RunData::screenShake = this; }
    void onStart() override { start(shaker()); }
    void onUpdate() override;

private:
    Routine shaker();
};

} // namespace vell
