/*
 * Plays effects through two sources and music through a third, with volumes and on/off switches
 * taken from the preferences. Effects read their volume at each shot, while music gets its volume
 * when a track starts or `adjustMusicVolume` is called. One fade handle is shared by the music
 * methods, and each stops the old fade before it begins a track.
 */
#include "services/sound_manager.h"

#include "engine/audio/audio_source.h"
#include "services/keys.h"

namespace vell {
namespace {

// Scales every effect: a stored volume of 0.5 plays at 0.325.
constexpr float kEffectLevel = 0.65f;
constexpr float kVolumeStep = 0.02f;
constexpr int kOn = 0;
constexpr int kOff = 1;

void playEffect(Ref<AudioSource> source, const Sound* clip) {
    source->playOneShot(clip, preferences().getFloat(pref::kSfxVolume) * kEffectLevel);
}

// Only 0 and 1 are flipped; any other stored value leaves both the preference and the source
// alone.
void flipSwitch(std::string_view key, Ref<AudioSource> source) {
    const int stored = preferences().getInt(key);
    if (stored != kOn && stored != kOff) return;
    preferences().setInt(key, stored == kOn ? kOff : kOn);
    applySoundSwitch(key, source);
}

} // namespace

void applySoundSwitch(std::string_view key, Ref<AudioSource> source) {
    const int stored = preferences().getInt(key);
    if (stored == kOn || stored == kOff) source->setEnabled(stored == kOn);
}

void SoundManager::onCreate() {
    SoundCheck();
    if (claimInstance(Lifetime::Process) && !RunData::soundManager) RunData::soundManager = this;
}

void SoundManager::playSingleSfx(const Sound* clip) {
    playEffect(soundEffect, clip);
}

void SoundManager::playSfx(const SoundList& clips) {
    if (!clips.empty()) playSingleSfx(rng().pick(clips));
}

void SoundManager::playRepetitiveSfx(const SoundList& clips) {
    if (!clips.empty() && !soundEffect2->isPlaying()) playEffect(soundEffect2, rng().pick(clips));
}

// With the default level of 0.25, a stored volume of 0.8 gives 0.2.
float SoundManager::musicVolume() const {
    return clamp01(defaultMusicVol * preferences().getFloat(pref::kMusicVolume));
}

void SoundManager::adjustMusicVolume() {
    musicPlaying->setVolume(musicVolume());
}

void SoundManager::playMusic(const Sound* music, bool looping) {
    musicPlaying->loop = looping;
    // The new fade starts from whatever volume the stopped one had reached, so the sound doesn't
    // jump.
    stop(fade_);
    fade_ = start(crossFade(music));
}

Routine SoundManager::crossFade(const Sound* music) {
    while (musicPlaying->volume() > 0) {
        co_await seconds(musicFadeStep);
        musicPlaying->setVolume(musicPlaying->volume() - kVolumeStep);
    }
    // Fixed for the whole rise. The loop ends on the first step at or above it: for 0.25 that is
    // 13 steps of 0.02, up to 0.26. A target of 0 takes no steps.
    const float target = musicVolume();
    musicPlaying->clip = music;
    musicPlaying->play();
    while (musicPlaying->volume() < target) {
        co_await seconds(musicFadeStep);
        musicPlaying->setVolume(musicPlaying->volume() + kVolumeStep);
    }
}

void SoundManager::playMusicInstant(const Sound* music) {
    // A fade left running would go on changing the volume and could put its own clip back.
    stop(fade_);
    musicPlaying->clip = music;
    adjustMusicVolume();
    musicPlaying->play();
}

void SoundManager::MainMenuMusic() {
    playMusicInstant(musicList.at(0));
}

void SoundManager::SoundCheck() {
    applySoundSwitch(pref::kSoundOnOff, soundEffect);
    applySoundSwitch(pref::kMusicOnOff, musicPlaying);
}

void SoundManager::TurnOffSound() {
    flipSwitch(pref::kSoundOnOff, soundEffect);
}

void SoundManager::TurnOffMusic() {
    flipSwitch(pref::kMusicOnOff, musicPlaying);
}

void MouseOverSfx::onPointerEnter(const PointerEvent&) {
    if (RunData::soundManager) RunData::soundManager->mouseOver();
}

} // namespace vell
