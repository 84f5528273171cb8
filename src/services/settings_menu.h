#pragma once

#include "services/prelude.h"

namespace vell {

/// The settings window. It holds nothing itself: each value is a preference, read whenever the window opens.
class SettingsMenu : public Component {
public:
    Ref<Text> sfxText;
    Ref<Text> musicText;
    Ref<Slider> sfxSlider;
    Ref<Slider> musicSlider;
    Ref<Object> screenShakeCheckmark;

    void updateSfxText();
    void updateMusicText();
    void changeSfxSlider();
    void changeMusicSlider();
    void changeScreenShake();
    /// Takes a `ScreenMode` by number; any other value changes nothing.
    void windowSettings(int WindowSetting);
    /// Abandons the run and goes back to the title screen.
    void loadHeroSelect();

    void onEnable() override;
    /// A window that is open from the first frame is enabled before the text tables are there.
    void onStart() override { onEnable(); }
};

} // namespace vell
