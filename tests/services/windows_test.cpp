/*
 * Works the settings, toast, tutorial and fading windows of a running game and checks what they
 * show, store and leave behind. Tests about stored settings launch with a profile in a temporary
 * folder, so a second launch reads what the first one wrote. Other tests build only the window
 * they need, then let time pass with wait, because toasts, fades and delayed saves move on frame
 * by frame.
 */
#include "engine/animation/animator.h"
#include "engine/scene/scheduler.h"
#include "engine/storage/files.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "scenes/services/services.h"
#include "services/error_messages.h"
#include "services/keys.h"
#include "services/screenshot_manager.h"
#include "services/settings_menu.h"
#include "services/tutorial_manager.h"
#include "services/ui_behaviours.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"

namespace vell {
namespace {

using test::Game;

// TemporaryFolder comes first among the bases, so it is made before GameTest and destroyed after
// it.
class WindowsTest : protected engine::test::TemporaryFolder, public test::GameTest {
protected:
    Ref<SettingsMenu> launchWithSettings() {
        relaunch({.profile = path()});
        Ref<Object> window;
        scheduler().build([&] { window = buildSettingsWindow().window; });
        window->setActive(true);
        game().step();
        return window->get<SettingsMenu>();
    }
};

TEST_F(WindowsTest, SettingsSurviveARestart) {
    Ref<SettingsMenu> menu = launchWithSettings();
    game().click("MusicSlider");
    // The drop point is the top right corner of the screen, beyond the slider's end, so the value
    // stops at 1.
    game().dragBetween(Game::centerOf("SfxSlider"), screenSize());
    game().click("ScreenShakeToggle");

    menu = launchWithSettings();
    EXPECT_EQ(menu->musicText->text, "Music: 0.5");
    EXPECT_EQ(menu->sfxText->text, "Sounds: 1");
    EXPECT_FALSE(menu->screenShakeCheckmark->activeSelf());
    game().click("ScreenShakeToggle");
    EXPECT_EQ(preferences().getInt(pref::kScreenShake), 0);
}

TEST_F(WindowsTest, ADraggedSliderIsSavedNowAndThenAndWhenLetGo) {
    const Ref<SettingsMenu> menu = launchWithSettings();
    // Opens the file anew on each call, so it sees what is on disk and not what the running game
    // holds in memory.
    const auto saved = [&] { return Preferences(path() / "preferences.json").getFloat(pref::kSfxVolume); };
    const Vec2 start = Game::centerOf("SfxSlider");
    game().moveTo(start);
    game().press();
    game().moveTo(start + Vec2{20, 0});
    EXPECT_LT(saved(), menu->sfxSlider->value());
    game().wait(1);
    EXPECT_EQ(saved(), menu->sfxSlider->value());

    game().moveTo(start + Vec2{40, 0});
    game().release();
    EXPECT_EQ(saved(), menu->sfxSlider->value());
}

TEST_F(WindowsTest, AVolumeShowsItsFirstFourCharacters) {
    const Ref<SettingsMenu> menu = launchWithSettings();
    // The text is cut, not rounded: 0.6666667 gives 0.66, and 0.0005 keeps only its zeros.
    for (const auto& [value, shown] :
         {std::pair{0.6666667f, "0.66"}, {0.9f, "0.9"}, {0.0005f, "0.00"}, {0.00001f, "0"}}) {
        menu->sfxSlider->setValue(value);
        menu->updateSfxText();
        EXPECT_EQ(menu->sfxText->text, std::string("Sounds: ") + shown);
    }
}

TEST_F(WindowsTest, OnlyAKnownScreenModeIsTaken) {
    const Ref<SettingsMenu> menu = launchWithSettings();
    game().click("FullScreenWindow");
    menu->windowSettings(4);
    EXPECT_EQ(display().mode(), ScreenMode::FullScreenWindow);
}

TEST_F(WindowsTest, ASecondRefusalRestartsTheToastWhichThenGoes) {
    game();
    scheduler().build(buildErrorToast);
    RunData::errorMessages->showErrorMsg(ErrorRow::NeedMoreGold);
    game().wait(2);
    RunData::errorMessages->showErrorMsg(ErrorRow::HeroNotUnlocked);
    game().wait(2);
    // This is 4 s after the first call and 2 s after the second. One toast is gone within 3 s, so
    // only a restarted one can still be up.
    EXPECT_TRUE(Game::shows("Hero not unlocked"));
    game().wait(1);
    EXPECT_TRUE(Game::shownTexts().empty());
    EXPECT_FALSE(RunData::errorMessages->errorMsgAnimator->enabled());
}

TEST_F(WindowsTest, ATutorialPagesToItsEndAndAnotherStartsOver) {
    game();
    scheduler().build(buildTutorialWindow);
    const Ref<TutorialManager> manager = RunData::tutorialManager;
    manager->showUsingTilesTutorial();
    game().click("TutorialNext");
    EXPECT_EQ(manager->tutorialTitle->text, "Attack");
    manager->showWhereGears();
    EXPECT_EQ(manager->tutorialTitle->text, "Gear");
    // One click closes it, although the tutorial before it had been left on a later page.
    game().click("TutorialNext");
    EXPECT_FALSE(Game::isShown("Tutorial"));
}

TEST_F(WindowsTest, AWindowFadesInOverASecondAndGrowsInHalfOfOneEachTimeItIsShown) {
    game();
    const Ref<Object> faded = Object::create("Faded");
    const Ref<CanvasGroup> group = faded->add<CanvasGroup>();
    faded->add<UIWindowFadeIn>();
    const Ref<Object> grown = Object::create("Grown");
    grown->add<UIWindowFadeIn>()->scaleAnim = true;
    for (int showing = 0; showing < 2; ++showing) {
        for (const Ref<Object> window : {faded, grown}) {
            window->setActive(false);
            window->setActive(true);
        }
        game().wait(0.25f);
        // A quarter of the fade's second gives 0.25. The tolerance leaves room for a frame or so
        // either way, 1/60 s being about 0.017.
        EXPECT_NEAR(group->alpha, 0.25f, 0.03f);
        EXPECT_NEAR(grown->localScale().x, 0.75f, 0.03f);
        EXPECT_EQ(faded->localScale(), Vec3(1));
        game().wait(1);
        EXPECT_EQ(group->alpha, 1);
        EXPECT_EQ(grown->localScale(), Vec3(1, 1, 0));
    }
}

TEST_F(WindowsTest, AScreenshotNeverReplacesAnEarlierOne) {
    relaunch({.screen = {64, 36}, .profile = path(), .rendered = true});
    Object::create("")->add<ScreenShotMngr>();
    for (int shot = 0; shot < 2; ++shot) {
        // Both shots start from the same random state, so a file name drawn from it would come out
        // the same twice.
        rng().reseed(5);
        game().tap(Key::F12);
    }
    const std::filesystem::directory_iterator files(path());
    EXPECT_EQ(std::count_if(begin(files), end(files),
                            [](auto& file) { return file.path().string().ends_with("Screenshot.png"); }),
              2);
}

} // namespace
} // namespace vell
