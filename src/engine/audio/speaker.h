#pragma once

namespace engine {

class Sound;

/// Where sound goes. This base class is silence, for tests and for a machine without a sound device.
class Speaker {
public:
    /// Names one playing of a sound. A voice that has ended is ignored by every operation.
    using Voice = int;

    virtual ~Speaker() = default;

    virtual Voice playEffect(const Sound& /*sound*/, float /*volume*/) { return 0; }
    /// Streams a long sound, replacing the track that was playing.
    virtual Voice playTrack(const Sound& /*sound*/, float /*volume*/, bool /*loop*/) { return 0; }
    virtual void setVolume(Voice /*voice*/, float /*volume*/) {}
    virtual void stop(Voice /*voice*/) {}
};

Speaker& speaker();

} // namespace engine
