#pragma once

#include "services/singleton.h"

namespace vell {

/// Saves a screenshot to the profile folder when F12 is released. It never replaces an earlier one.
class ScreenShotMngr : public Singleton<ScreenShotMngr> {
public:
    void TakeScreenshot();

    void onStart() override { claimInstance(Lifetime::Scene); }
    void onUpdate() override;
};

} // namespace vell
