/*
 * Waits for scene operations by checking them once a frame; all three public routines end in the
 * same loop.
 */
#include "services/scene_loading.h"

namespace vell {
namespace {

Routine untilEitherIsDone(SceneOperation first, SceneOperation second, std::string waitingLine) {
    while (!first.isDone() && !second.isDone()) {
        if (!waitingLine.empty()) logInfo("{}", waitingLine);
        co_await nextFrame();
    }
}

} // namespace

// Passing the operation twice turns "either" into "this one". The inner routine takes its
// parameters by value, so a temporary, such as the one `loadOverlay` passes, may end before the
// wait does.
Routine untilDone(const SceneOperation& operation, std::string waitingLine) {
    return untilEitherIsDone(operation, operation, std::move(waitingLine));
}

Routine loadOverlay(std::string sceneName, std::string waitingLine) {
    if (scenes().isLoaded(sceneName)) co_return;
    Routine load = untilDone(scenes().loadOnce(sceneName), std::move(waitingLine));
    co_await load;
}

Routine swapScenes(std::string leaving, std::string coming, std::string waitingLine) {
    const SceneOperation unload = scenes().unload(leaving);
    Routine swap = untilEitherIsDone(unload, scenes().loadAdditive(coming), std::move(waitingLine));
    co_await swap;
}

} // namespace vell
