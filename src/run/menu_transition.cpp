/*
 * Starts the top bar's transition, waits a second for it to cover the screen, then swaps the
 * scenes and ends when the swap has ended.
 */
#include "run/menu_transition.h"

#include "run/top_bar.h"
#include "services/scene_loading.h"

namespace vell {
namespace {

constexpr float kCoverTime = 1;

} // namespace

Routine leaveMenu(std::string menuScene, std::string nextScene) {
    RunData::topBar->startSceneTransition();
    co_await seconds(kCoverTime);
    Routine swap = swapScenes(std::move(menuScene), std::move(nextScene),
                              "not done unloading hero select and loading zcene");
    co_await swap;
}

} // namespace vell
