/*
 * Implements the cues that need more than one fixed clip, and the music fades. Tracks start
 * through `fadeInTrack`, which leaves the starting volume to its caller; effects end in `play`,
 * which hands the clip to `soundEffect`.
 */
#include "services/sound_manager_ravik.h"

#include "engine/audio/audio_source.h"
#include "services/keys.h"
#include "services/sound_manager.h"

#include <array>

namespace vell {
namespace {

constexpr float kVolumeStep = 0.1f;
constexpr float kQuickStepTime = 0.1f;

} // namespace

void SoundManagerRavik::SoundCheck() {
    TurnOffMusic();
    TurnOffSound();
}

void SoundManagerRavik::TurnOffMusic() {
    applySoundSwitch(pref::kMusicOnOff, musicPlaying);
}

void SoundManagerRavik::TurnOffSound() {
    applySoundSwitch(pref::kSoundOnOff, soundEffect);
}

Routine SoundManagerRavik::musicFadeIn(float stepTime) {
    // The clamp keeps the target at 1 when `maxMusicVolume` is set higher.
    while (musicPlaying->volume() < clamp01(maxMusicVolume)) {
        co_await seconds(stepTime);
        musicPlaying->setVolume(musicPlaying->volume() + kVolumeStep);
    }
}

Routine SoundManagerRavik::musicFadeOut(float stepTime) {
    while (musicPlaying->volume() > 0) {
        co_await seconds(stepTime);
        musicPlaying->setVolume(musicPlaying->volume() - kVolumeStep);
    }
}

void SoundManagerRavik::startMusicFadeOut() {
    start(musicFadeOut(kQuickStepTime));
}

void SoundManagerRavik::fadeInTrack(int entry, float stepTime) {
    start(musicFadeIn(stepTime));
    musicPlaying->clip = musicList.at(entry);
    musicPlaying->play();
}

// The volume isn't reset first, so the fade rises from the current level; at or above the maximum
// it takes no step.
void SoundManagerRavik::MainMenuMusic() {
    fadeInTrack(0, kQuickStepTime);
}

void SoundManagerRavik::worldSelectMusic() {
    musicPlaying->setVolume(0);
    fadeInTrack(1, 0.2f);
}

void SoundManagerRavik::levelMusic() {
    musicPlaying->setVolume(0);
    // The upper bound is excluded, so the track is one of entries 2 to 6. With a step each second,
    // the rise from 0 to 1 takes about ten seconds.
    fadeInTrack(rng().range(2, 7), 1);
}

void SoundManagerRavik::gameOver() {
    const int entry = rng().pick(std::array{2, 50, 51});
    // Starting from 0.1 with four seconds a step, the music needs about 36 seconds to reach 1,
    // which leaves the cue in front.
    musicPlaying->setVolume(kVolumeStep);
    start(musicFadeIn(4));
    play(audioList, entry, entry == 2 ? 0.4f : 1);
}

void SoundManagerRavik::findTheOrbReveal() {
    const int entry = rng().pick(std::array{0, 52, 53, 54});
    play(audioList, entry, entry == 0 ? 0.6f : 1);
}

void SoundManagerRavik::WoodHit() {
    // Draws 0 and 1 play entries 12 and 13; draw 2 stays silent, so about one hit in three makes
    // no sound.
    if (const int draw = rng().range(0, 3); draw < 2) play(audioList, 12 + draw, 0.6f);
}

void SoundManagerRavik::getRing(int ringNum) {
    // Rings 1, 2 and 3 play entries 43, 44 and 45; other numbers play nothing.
    if (ringNum >= 1 && ringNum <= 3) play(audioList, 42 + ringNum, 0.9f);
}

void SoundManagerRavik::play(const SoundList& list, int entry, float volume) {
    soundEffect->playOneShot(list.at(entry), volume);
}

void SoundManagerRavik::playOneOf(const SoundList& list, std::initializer_list<int> entries, float volume) {
    play(list, rng().pick(std::vector(entries)), volume);
}

} // namespace vell
