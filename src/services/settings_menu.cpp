/*
 * Copies stored preferences into the settings widgets when the window opens, and writes each
 * change straight back. The two volume labels are rebuilt from the slider positions, not from the
 * preferences, so a slider must be set before its label is updated.
 */
#include "services/settings_menu.h"

#include "engine/platform/display.h"
#include "engine/scene/scenes.h"
#include "engine/ui/slider.h"
#include "services/keys.h"
#include "services/localization.h"
#include "services/scene_names.h"
#include "services/sound_manager.h"

namespace vell {
namespace {

constexpr int kEffectsRow = 63;
constexpr int kMusicRow = 64;
constexpr std::size_t kValueCharacters = 4;
/// A smaller value would be written with an exponent, and its first characters would read as a large one.
constexpr float kLeastShown = 0.0001f;

// The number is cut, not rounded: 0.756 shows as "0.75" and 1 as "1". Without the text tables the
// label stays as it is.
void showVolume(Ref<Text> label, int row, float volume) {
    if (!RunData::localization) return;
    const std::string value = fmt::format("{}", volume < kLeastShown ? 0 : volume);
    label->text = RunData::localization->translateandReturnString(label, row, langugeType::UI) + ": " +
                  value.substr(0, kValueCharacters);
}

} // namespace

void SettingsMenu::onEnable() {
    sfxSlider->setValue(preferences().getFloat(pref::kSfxVolume));
    musicSlider->setValue(preferences().getFloat(pref::kMusicVolume));
    // The stored value is inverted: 0 means that shaking is on.
    screenShakeCheckmark->setActive(preferences().getInt(pref::kScreenShake) == 0);
    updateSfxText();
    updateMusicText();
}

void SettingsMenu::updateSfxText() {
    showVolume(sfxText, kEffectsRow, sfxSlider->value());
}

void SettingsMenu::updateMusicText() {
    showVolume(musicText, kMusicRow, musicSlider->value());
}

void SettingsMenu::changeSfxSlider() {
    preferences().setFloat(pref::kSfxVolume, sfxSlider->value());
    updateSfxText();
}

void SettingsMenu::changeMusicSlider() {
    preferences().setFloat(pref::kMusicVolume, musicSlider->value());
    updateMusicText();
    // The music is already playing, so it needs the new volume now; effects read theirs at each
    // shot.
    RunData::soundManager->adjustMusicVolume();
}

void SettingsMenu::changeScreenShake() {
    // A stored 1 becomes 0 and shows the checkmark; any other value becomes 1 and hides it.
    const bool turnOn = preferences().getInt(pref::kScreenShake) == 1;
    preferences().setInt(pref::kScreenShake, turnOn ? 0 : 1);
    screenShakeCheckmark->setActive(turnOn);
}

void SettingsMenu::windowSettings(int WindowSetting) {
    // `Windowed` is taken as the highest mode, so one added after it would be refused here.
    if (WindowSetting < 0 || WindowSetting > static_cast<int>(ScreenMode::Windowed)) return;
    display().setMode(static_cast<ScreenMode>(WindowSetting));
}

void SettingsMenu::loadHeroSelect() {
    scenes().load(scene::kTitle);
}

} // namespace vell
