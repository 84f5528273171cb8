/*
 * Checks window creation, event translation and audio output against the real SDL, using
 * environment variables to choose drivers and OpenGL versions. ScopedVariable has to set such a
 * variable before the window or speaker is opened, and puts the old state back afterwards. The
 * window cases that need a process of their own run openWindowOn, which reports through its exit
 * code. SpeakerTest supplies two sounds, and its device test asks SDL_mixer directly what is
 * playing.
 */
#include "engine/audio/device_speaker.h"
#include "engine/audio/sound.h"
#include "engine/core/error.h"
#include "engine/engine.h"
#include "engine/platform/event_translator.h"
#include "engine/platform/window.h"
#include "support/error_watch.h"

#include <SDL_mixer.h>
#include <epoxy/gl.h>
#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>

namespace engine::test {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        // Copied into a string at once, because the setenv below may invalidate the pointer that
        // getenv returned.
        if (const char* before = std::getenv(name)) before_ = before;
        ::setenv(name, value, true);
    }
    ~ScopedVariable() { before_ ? ::setenv(name_, before_->c_str(), true) : ::unsetenv(name_); }

private:
    // A bare pointer, so the name must outlive this object. The string literals passed here do.
    const char* name_;
    std::optional<std::string> before_;
};

TEST(Window, RefusesToRunUnseen) {
    const ScopedVariable driver("SDL_VIDEODRIVER", "offscreen");
    EXPECT_THAT([] { Window{}; }, ThrowsMessage<FatalError>(HasSubstr("no display")));
}

/// Ends the process with 0 on OpenGL ES and 1 on OpenGL, or with 2 and the error's line.
[[noreturn]] void openWindowOn(const char* desktopVersion, const char* esVersion) {
    const ScopedVariable desktop("MESA_GL_VERSION_OVERRIDE", desktopVersion);
    const ScopedVariable es("MESA_GLES_VERSION_OVERRIDE", esVersion);
    try {
        const Window window({.offscreen = true});
        // epoxy asks the current context, so the window must still be open here. _Exit then ends
        // the process without running destructors.
        std::_Exit(epoxy_is_desktop_gl());
    } catch (const FatalError& error) {
        std::fputs(error.what(), stderr);
        std::_Exit(2);
    }
}

TEST(Window, FallsBackToOpenGlEsAndThenSaysWhatItNeeds) {
    // Mesa reads its overrides once, so each case needs a fresh process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Desktop 3.3 is below the required 4.3, so ES 3.2 is taken. In the second case ES 3.0 falls
    // short as well, and the error names both minimums.
    EXPECT_EXIT(openWindowOn("3.3", "3.2"), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(openWindowOn("3.3", "3.0"), ::testing::ExitedWithCode(2), "OpenGL 4.3 or OpenGL ES 3.2");
}

TEST(EventTranslator, CountsPixelsFromTheBottomAndLetsGoWhenTheFocusIsLost) {
    Input input;
    EventTranslator translator;
    translator.setWindowSize({100, 50}, {200, 100});
    // Input may hold events back for later frames, so frames are begun until the queue is empty
    // and the state can be checked.
    const auto send = [&](const SDL_Event& event) {
        translator.translate(event, input);
        while (input.hasQueuedEvents()) input.beginFrame();
    };

    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 10, .y = 0}});
    send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_F5}}});
    // The window measures 100 by 50 units but 200 by 100 pixels, and a click counts as the middle
    // of its unit: x = (10 + 0.5) * 2 = 21, y = 100 - (0 + 0.5) * 2 = 99.
    EXPECT_EQ(input.pointer(), Vec2(21, 99));
    send({.tfinger = {.type = SDL_FINGERDOWN, .x = 0.5f, .y = 0.25f}});
    // Finger positions are fractions measured from the top: x = 0.5 * 200 = 100, y = (1 - 0.25) *
    // 100 = 75.
    EXPECT_EQ(input.pointer(), Vec2(100, 75));
    EXPECT_TRUE(input.isHeld(MouseButton::Left) && input.isHeld(MouseButton::Right) && input.isHeld(Key::F5));

    // No release was sent for the finger, button or key, so the lost focus alone has to let go of
    // them.
    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    EXPECT_FALSE(input.isHeld(MouseButton::Left) || input.isHeld(MouseButton::Right) ||
                 input.isHeld(Key::F5));
}

class SpeakerTest : public ::testing::Test {
protected:
    ErrorWatch errors;
    Sound music{EngineSetup::defaultAssetFolder() / "sound/Music/title.ogg"};
    Sound effect{EngineSetup::defaultAssetFolder() / "sound/Interface/victory.ogg"};
};

TEST_F(SpeakerTest, PlaysOnTheDeviceAndIgnoresAVoiceThatHasEnded) {
    const ScopedVariable driver("SDL_AUDIODRIVER", "dummy");
    const std::unique_ptr<Speaker> device = openSpeaker();
    const Speaker::Voice replaced = device->playTrack(music, 1, true);
    const Speaker::Voice track = device->playTrack(music, 0.5f, true);
    device->playEffect(effect, 1);
    // The second track has taken the place of the first. If the old voice still reached the music,
    // this volume or the stop after it would fail the checks below.
    device->setVolume(replaced, 0);
    device->stop(replaced);
    device->stop(0);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Mix_Playing(-1), 1);

    device->stop(track);
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(SpeakerTest, IsSilentWithoutADevice) {
    const ScopedVariable driver("SDL_AUDIODRIVER", "absent");
    // Zero is the voice of a sound that does not play, which is why stop(0) in the test above must
    // do nothing.
    EXPECT_EQ(openSpeaker()->playTrack(music, 1, true), 0);
}

} // namespace
} // namespace engine::test
