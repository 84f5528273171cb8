#pragma once

#include "services/run_data.h"

namespace vell {

/// Owns the time scale for as long as a fight's scene exists: the chosen game speed, or a brief slow-down
/// when a blow lands.
class HitStop : public Component {
public:
    /// Game seconds of slow-down left.
    float stopDuration = 0;
    float gameSpeed = 1;
    Ref<Text> gameSpeedTxt;

    /// Slow-downs add up.
    void hitStop(float duration) { stopDuration += duration; }
    /// The next speed, or the lowest after the highest; it is kept for later fights.
    void increaseSpeed();
    static void setSpeed(float speed) { gameTime().scale = speed; }

    void onRegister() override { RunData::hitStop = this; }
    void onStart() override;
    void onFixedUpdate() override;
    void onDestroy() override { setSpeed(1); }

private:
    void showSpeed();
};

} // namespace vell
