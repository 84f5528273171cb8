#pragma once

/// Routines that wait for scenes to come and go. What they have asked for is carried out even when they are
/// stopped. `waitingLine`, unless empty, is logged on every frame that they wait.

#include "engine/scene/scenes.h"
#include "services/prelude.h"

#include <string>

namespace vell {

Routine untilDone(const SceneOperation& operation, std::string waitingLine = {});

/// Adds a scene, unless it is there by then.
Routine loadOverlay(std::string sceneName, std::string waitingLine = {});

/// Unloads one scene and adds another, and ends as soon as either has happened.
Routine swapScenes(std::string leaving, std::string coming, std::string waitingLine);

} // namespace vell
