/*
 * Prepares volume, music and the top bar for the title, then hands over to the hero selection
 * through `leaveMenu`. The settings button works through `RunData::topBar`, so it needs the top
 * bar's scene to be loaded.
 */
#include "run/title_screen.h"

#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "run/menu_transition.h"
#include "run/top_bar.h"
#include "services/keys.h"
#include "services/scene_loading.h"
#include "services/scene_names.h"
#include "services/sound_manager.h"

namespace vell {
namespace {

constexpr float kFirstVolume = 0.9f;

} // namespace

void TitleScreen::onStart() {
    // The volumes are written before the music starts. The flag is only read here, so this repeats
    // on each start of the screen while it is 0.
    if (preferences().getInt(pref::kFirstTimePlaying) == 0) {
        preferences().setFloat(pref::kMusicVolume, kFirstVolume);
        preferences().setFloat(pref::kSfxVolume, kFirstVolume);
    }
    sfxMngr = SoundManager::Instance();
    sfxMngr->playMusicInstant(titleMusic);
    if (!scenes().isLoaded(scene::kTopBar)) start(LoadSceneAdditive(scene::kTopBar));
}

Routine TitleScreen::LoadSceneAdditive(std::string sceneName) {
    Routine load = loadOverlay(std::move(sceneName));
    co_await load;
    // Has to follow the wait, since the top bar sets `RunData::topBar` when it registers.
    RunData::topBar->disableAllButSkillTree(true);
}

void TitleScreen::startGame() {
    if (std::exchange(leaving_, true)) return;
    sfxMngr->clickStart();
    sfxMngr->playMusic(nullptr, false);
    start(GoNextScene(scene::kHeroSelect));
}

// Not a coroutine itself: it passes on the routine that `leaveMenu` returns.
Routine TitleScreen::GoNextScene(std::string nextScene) {
    return leaveMenu(scene::kTitle, std::move(nextScene));
}

void TitleScreen::openSettings() {
    RunData::topBar->openSettings();
}

void TitleScreen::quitGame() {
    logInfo("quitting game");
    quit();
}

} // namespace vell
