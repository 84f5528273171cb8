#pragma once

#include "services/singleton.h"

#include <string_view>

namespace vell {

/// Plays effects at the stored volume and cross-fades the music. It survives every scene load.
///
/// An absent clip or an empty list plays nothing. However fades overlap, the track asked for last is the one
/// that ends up playing.
class SoundManager : public Singleton<SoundManager> {
public:
    /// The positions in `audioList`.
    enum class Cue { Next, Back, Start, Select, Normal, MouseOver, Tooltip, NotEnoughMana };

    SoundList audioList;
    /// The first is the main menu's.
    SoundList musicList;
    Ref<AudioSource> soundEffect;
    /// Only for repetitive effects; the sound switch leaves it on.
    Ref<AudioSource> soundEffect2;
    Ref<AudioSource> musicPlaying;
    /// Seconds between two steps of a fade.
    float musicFadeStep = 0.02f;
    float defaultMusicVol = 0.25f;
    const Sound* enemyDeathWoosh = nullptr;
    const Sound* enemyDeathPoof = nullptr;

    void playSingleSfx(const Sound* clip);
    /// Plays one of the clips at random.
    void playSfx(const SoundList& clips);
    /// The same, but never over the last one.
    void playRepetitiveSfx(const SoundList& clips);

    void playCue(Cue cue) { playSingleSfx(audioList.at(static_cast<int>(cue))); }
    void clickNext() { playCue(Cue::Next); }
    void clickBack() { playCue(Cue::Back); }
    void clickStart() { playCue(Cue::Start); }
    void clickSelect() { playCue(Cue::Select); }
    void clickNormal() { playCue(Cue::Normal); }
    void mouseOver() { playCue(Cue::MouseOver); }
    void tooltip() { playCue(Cue::Tooltip); }
    void enemyDeathWooshsfx() { playSingleSfx(enemyDeathWoosh); }
    void enemyDeathPoofsfx() { playSingleSfx(enemyDeathPoof); }

    /// Fades out, then into `music`; without one, into silence.
    void playMusic(const Sound* music, bool looping);
    void playMusicInstant(const Sound* music);
    void adjustMusicVolume();
    void MainMenuMusic();

    /// Applies the two stored switches.
    void SoundCheck();
    /// Each flips its switch.
    void TurnOffSound();
    void TurnOffMusic();

    void onCreate() override;

private:
    Routine crossFade(const Sound* music);
    float musicVolume() const;

    RoutineHandle fade_;
};

/// Enables `source` when the stored switch is 0 and disables it at 1.
void applySoundSwitch(std::string_view key, Ref<AudioSource> source);

/// Plays the mouse-over cue when the pointer enters its object.
class MouseOverSfx : public Component {
public:
    void onPointerEnter(const PointerEvent&) override;
};

} // namespace vell
