/*
 * Plays effects and music through SDL_mixer, or falls back to the silent base class when no device
 * opens. Opening the mixer happens before a device speaker is built, and the speaker's destructor
 * closes it again. Effects are decoded on first use, kept by file path and mixed on a fixed set of
 * channels, while music is loaded anew for each track. Both kinds draw their voices from one
 * counter, so a voice leads back either to the current track or to the channel that last started
 * it.
 */
#include "engine/audio/device_speaker.h"

#include "engine/audio/sound.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <map>

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 24;
/// One effect started twice within this many milliseconds would only sound twice as loud, and clip.
constexpr std::uint64_t kShortestRepeat = 25;

/// The system's sound library reports a missing device on the console by itself, in many lines, and would
/// bury the one line of a failure that follows. Ours says it once, in the log.
class QuietConsole {
public:
    QuietConsole() : console_(::dup(STDERR_FILENO)) {
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        // Both descriptors are needed: without a saved copy of the console there would be no way
        // back, so the console is then left alone.
        if (console_ >= 0 && nowhere >= 0) ::dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0) ::close(nowhere);
    }
    QuietConsole(const QuietConsole&) = delete;
    QuietConsole& operator=(const QuietConsole&) = delete;
    ~QuietConsole() {
        if (console_ < 0) return;
        ::dup2(console_, STDERR_FILENO);
        ::close(console_);
    }

private:
    int console_;
};

// Scales 0 to 1 onto the mixer's whole steps: with a maximum of 128, 0.5 gives 64, and 0.003 gives
// 0.384, which rounds to 0.
int mixerVolume(float volume) {
    return roundToInt(clamp01(volume) * MIX_MAX_VOLUME);
}

/// Takes over an open mixer. A sound that cannot be decoded is logged as an error and stays silent.
class DeviceSpeaker final : public Speaker {
public:
    DeviceSpeaker() { Mix_AllocateChannels(kEffectChannels); }

    ~DeviceSpeaker() override {
        // Samples and music must be freed while the mixer is still open, so they cannot be left to
        // the member destructors, which run after this body.
        music_.reset();
        effects_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Voice playEffect(const Sound& sound, float volume) override {
        // A volume that rounds to 0 returns before decoding, and does not hold back an audible
        // start that follows at once.
        if (mixerVolume(volume) == 0) return 0;
        Effect& effect = decoded(sound);
        const std::uint64_t now = SDL_GetTicks64();
        if (!effect.samples || now < effect.mayRepeatAt) return 0;
        // A start at 1000 ms turns away the same file until 1025 ms.
        effect.mayRepeatAt = now + kShortestRepeat;

        const int idle = Mix_GroupAvailable(-1);
        // With every channel busy, the effect that has played longest is cut off. If the channels
        // fall idle between the two calls, there is no oldest one and -1 becomes channel 0.
        const int channel = idle >= 0 ? idle : std::max(Mix_GroupOldest(-1), 0);
        Mix_Volume(channel, mixerVolume(volume));
        Mix_PlayChannel(channel, effect.samples.get(), 0);
        // Overwriting the entry makes the channel's former voice unknown, so its holder can no
        // longer change or stop the new effect.
        return channelVoices_[channel] = ++lastVoice_;
    }

    Voice playTrack(const Sound& sound, float volume, bool loop) override {
        music_.reset(Mix_LoadMUS(sound.file().c_str()));
        Mix_VolumeMusic(mixerVolume(volume));
        if (!music_ || Mix_PlayMusic(music_.get(), loop ? -1 : 0) != 0) report(sound);
        musicVoice_ = ++lastVoice_;
        return lastVoice_;
    }

    void setVolume(Voice voice, float volume) override {
        if (voice == musicVoice_) Mix_VolumeMusic(mixerVolume(volume));
        if (const int channel = channelOf(voice); channel >= 0) Mix_Volume(channel, mixerVolume(volume));
    }

    void stop(Voice voice) override {
        if (voice == musicVoice_) music_.reset();
        if (const int channel = channelOf(voice); channel >= 0) Mix_HaltChannel(channel);
    }

private:
    struct Effect {
        std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> samples{nullptr, Mix_FreeChunk};
        std::uint64_t mayRepeatAt = 0;
    };

    static void report(const Sound& sound) {
        logError("{} cannot be played: {}", sound.file().string(), Mix_GetError());
    }

    // A failed file keeps its entry with null samples, so it is neither loaded nor reported a
    // second time.
    Effect& decoded(const Sound& sound) {
        const auto [entry, isNew] = effects_.try_emplace(sound.file());
        Effect& effect = entry->second;
        if (isNew) effect.samples.reset(Mix_LoadWAV(sound.file().c_str()));
        if (isNew && !effect.samples) report(sound);
        return effect;
    }

    // Channels not used yet hold 0, so without the check voice 0 would match one of them.
    int channelOf(Voice voice) const { return voice == 0 ? -1 : indexOf(channelVoices_, voice); }

    std::map<std::filesystem::path, Effect> effects_;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
    std::array<Voice, kEffectChannels> channelVoices_{};
    std::optional<Voice> musicVoice_;
    Voice lastVoice_ = 0;
};

} // namespace

std::unique_ptr<Speaker> openSpeaker() {
    // The inner scope ends before the warning below, so the console is restored by the time that
    // is written.
    const bool opened = [] {
        const QuietConsole quiet;
        return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
               Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
    }();
    if (opened) return std::make_unique<DeviceSpeaker>();

    logWarning("playing without sound: {}", SDL_GetError());
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<Speaker>();
}

} // namespace engine
