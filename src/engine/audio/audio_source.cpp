/*
 * Passes sounds to the speaker and keeps the time at which they will end, on the real clock and
 * not on game time. The track and the effects have separate end times, and isPlaying goes by the
 * later one.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/sound.h"
#include "engine/core/game_time.h"
#include "engine/core/math.h"

#include <limits>

namespace engine {

void AudioSource::setVolume(float volume) {
    volume_ = clamp01(volume);
    speaker().setVolume(track_, volume_);
}

void AudioSource::play() {
    stopPlaying();
    if (!clip || !isActive()) return;
    track_ = speaker().playTrack(*clip, volume_, loop);
    trackEnd_ = loop ? std::numeric_limits<double>::infinity() : gameTime().realNow + clip->duration();
}

void AudioSource::stopPlaying() {
    // The handle is cleared as it is handed over, so a second call cannot stop the same voice
    // again.
    speaker().stop(std::exchange(track_, 0));
    trackEnd_ = 0;
}

void AudioSource::playOneShot(const Sound* sound, float volumeScale) {
    if (!sound || !isActive()) return;
    speaker().playEffect(*sound, clamp01(volume_ * volumeScale));
    // The later end wins, so a short effect does not cut off the time of a longer one.
    effectsEnd_ = std::max(effectsEnd_, gameTime().realNow + sound->duration());
}

bool AudioSource::isPlaying() const {
    return gameTime().realNow < std::max(trackEnd_, effectsEnd_);
}

} // namespace engine
