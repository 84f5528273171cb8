#pragma once

#include "engine/audio/speaker.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays one track, and any number of one-shot effects. A disabled source is silent.
///
/// Whether it is playing follows from the sounds' lengths, so the game behaves alike with and without a
/// sound device.
class AudioSource : public Component {
public:
    /// The track that `play` starts; may be absent.
    const Sound* clip = nullptr;
    bool loop = false;

    float volume() const { return volume_; }
    /// Held to [0, 1].
    void setVolume(float volume);

    void play();
    void stopPlaying();
    /// `volumeScale` multiplies the source's volume. An absent sound plays nothing.
    void playOneShot(const Sound* sound, float volumeScale = 1);
    bool isPlaying() const;

    void onDisable() override { stopPlaying(); }

private:
    float volume_ = 1;
    Speaker::Voice track_ = 0;
    double trackEnd_ = 0;
    double effectsEnd_ = 0;
};

} // namespace engine
