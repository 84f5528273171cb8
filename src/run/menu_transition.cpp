#include "run/menu_transition.h"

#include "engine/scene/scenes.h"
#include "run/top_bar.h"

namespace vell {
namespace {

constexpr float kCoverTime = 1;

} // namespace

Routine loadOverlay(std::string sceneName) {
    const SceneOperation load = scenes().loadOnce(sceneName);
    while (!load.isDone()) co_await nextFrame();
}

Routine leaveMenu(std::string menuScene, std::string nextScene) {
    RunData::topBar->startSceneTransition();
    co_await seconds(kCoverTime);
    const SceneOperation unload = scenes().unload(menuScene);
    const SceneOperation load = scenes().loadAdditive(nextScene);
    while (!unload.isDone() && !load.isDone()) {
        logInfo("not done unloading hero select and loading zcene");
        co_await nextFrame();
    }
}

} // namespace vell
