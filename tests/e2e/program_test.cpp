/*
 * Starts the built game as a separate process and judges it from outside, by its exit code,
 * output, preferences file and sound. The window tests bring up a virtual X server of their own
 * and send mouse and key events to it through xdotool. Where to click comes from a rehearsal: the
 * same screen is loaded inside the test process, and the centres of its controls are noted for the
 * real window.
 */
#include "e2e/process.h"
#include "engine/storage/files.h"
#include "services/keys.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>

#include <map>

namespace vell::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class ProgramTest : public GameTest {
protected:
    /// The driver leaks at exit; our own leaks are caught by the tests that run the game in their process.
    Process launch(const std::string& environment, const std::string& options,
                   const fs::path& program = programFolder() / "vell") {
        // The caller's environment comes after the fixed settings, so a DISPLAY given there
        // survives the -u and a second SDL_AUDIODRIVER replaces none. A Process can be neither
        // copied nor moved, so it has to be returned as a temporary.
        return Process(fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY ASAN_OPTIONS=detect_leaks=0 "
                                   "SDL_AUDIODRIVER=none {} '{}' {}",
                                   environment, program.string(), options),
                       folder / "output");
    }

    // The game is looked for beside the test binary, whatever the working directory is.
    static fs::path programFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }
    std::string profileOption() const { return fmt::format("--profile '{}'", (folder / "profile").string()); }
    Preferences stored() const { return Preferences(folder / "profile/preferences.json"); }

    static void expectOneLineAndFailure(Process& program, const char* line) {
        ASSERT_TRUE(eventually([&] { return program.exitCode().has_value(); }));
        EXPECT_EQ(program.exitCode(), EXIT_FAILURE);
        EXPECT_THAT(program.output(), HasSubstr(line));
        EXPECT_EQ(std::ranges::count(program.output(), '\n'), 1) << program.output();
    }

    // A fixture is built anew for each test, so no profile or output passes from one to the next.
    engine::test::TemporaryFolder folder;
};

TEST_F(ProgramTest, BadOptionsAndNoDisplayGetOneLine) {
    // The third case has no bad option: it fails because launch has removed both display
    // variables.
    for (const auto& [options, line] :
         {std::pair{"--speed 2", "--speed"}, {"--language latin", "latin"}, {"", "display"}}) {
        Process program = launch("", profileOption() + ' ' + options);
        expectOneLineAndFailure(program, line);
    }
}

class WindowTest : public ProgramTest {
protected:
    void SetUp() override {
        const auto number = [this] { return readFile(folder / "display").value_or(""); };
        // Waiting for the newline keeps stoi away from an empty or half-written number.
        ASSERT_TRUE(eventually([&] { return number().ends_with('\n'); })) << server.output();
        onScreen = fmt::format("DISPLAY=:{}", std::stoi(number()));
    }

    void xdotool(const std::string& actions) const {
        // The search with --sync blocks until a window appears; timeout turns one that never comes
        // into a failure.
        ASSERT_EQ(std::system(fmt::format("{} timeout 120 xdotool {} >/dev/null", onScreen, actions).c_str()),
                  0)
            << actions;
    }

    /// The same screen without a window knows where its controls lie.
    void rehearse(const char* control) {
        // The click is part of the rehearsal, since it opens what holds the next control. Controls
        // must therefore be rehearsed in the order in which a player would reach them.
        game().wait(1);
        places[control] = Game::centerOf(control);
        game().click(control);
    }

    void click(const char* control) const {
        const Vec2i at = places.at(control);
        // The game counts y upwards and X downwards, so on a screen of 720 rows a centre at y 100
        // is clicked at 619.
        xdotool(fmt::format("mousemove {} {} click 1", at.x, 719 - at.y));
    }

    // The server picks a free display and writes its number to descriptor 3, which the shell has
    // tied to the file. The folder belongs to the base class and so outlives the server.
    Process server{fmt::format("Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset 3>'{}'",
                               (folder / "display").string()),
                   folder / "server"};
    std::string onScreen;
    std::map<std::string, Vec2> places;
};

TEST_F(WindowTest, ASliderMovedInTheRealWindowSurvivesARestart) {
    game().load("TitleScreen");
    for (const char* control : {"TitleSettings", "MusicSlider", "CloseSettings", "QuitGame"})
        rehearse(control);

    // Until the first tutorials are done, the title screen puts the volumes back.
    createFolder(folder / "profile");
    Preferences veteran = stored();
    veteran.setInt(pref::kFirstTimePlaying, 1);
    // The game is another process and sees the flag only once it is in the file.
    ASSERT_TRUE(veteran.flush());
    {
        Process program = launch(onScreen, profileOption());
        xdotool("search --sync --onlyvisible --name '^Vell$'");
        // The first screenshot shows that the game is up and listening.
        ASSERT_TRUE(eventually([&] {
            xdotool("mousemove 5 5 key F12");
            const fs::directory_iterator files(folder / "profile");
            return std::any_of(begin(files), end(files),
                               [](auto& file) { return file.path().extension() == ".png"; });
        })) << program.output();
        for (const char* control : {"TitleSettings", "MusicSlider"}) click(control);
        // Each try builds a new Preferences, so that it sees what the other process has written
        // since.
        ASSERT_TRUE(eventually([&] { return stored().getFloat(pref::kMusicVolume) > 0; }))
            << program.output();
        for (const char* control : {"CloseSettings", "QuitGame"}) click(control);
        ASSERT_TRUE(eventually([&] { return program.exitCode().has_value(); }));
        EXPECT_EQ(program.exitCode(), 0) << program.output();
    }

    // Only a volume that was kept makes the music audible.
    const fs::path recording = folder / "sound.raw";
    // The disk driver writes raw samples to a file, where one byte other than zero is enough to
    // prove sound.
    Process program =
        launch(fmt::format("{} SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='{}'", onScreen, recording.string()),
               profileOption() + " --language chinese");
    EXPECT_TRUE(eventually(
        [&] { return readFile(recording).value_or("").find_first_not_of('\0') != std::string::npos; }));
    // The click at the slider's centre meant half the volume, and the second launch has not put it
    // back.
    EXPECT_NEAR(stored().getFloat(pref::kMusicVolume), 0.5f, 0.01f);
}

TEST_F(WindowTest, AProgramWithoutItsAssetsSaysWhatIsMissing) {
    const fs::path stray = createFolder(folder / "build/release") / "vell";
    // Only the binary is copied, so nothing else of the build lies beside it.
    fs::copy_file(programFolder() / "vell", stray);
    // Without a sound card the sound library would add lines of its own.
    Process program = launch(onScreen + " SDL_AUDIODRIVER=alsa", profileOption(), stray);
    expectOneLineAndFailure(program, "is missing");
}

} // namespace
} // namespace vell::test
