#pragma once

/// The parts of the top bar's scene. Each fills in the fields of `topBar` that lead to it.

#include "run/top_bar.h"

namespace vell {

/// The strip along the top of the screen.
void buildHud(Ref<Object> canvas, Ref<TopBar> topBar);
/// What the places on the map are.
void buildLegend(Ref<Object> canvas, Ref<TopBar> topBar);
/// The curtain that falls between scenes, on a canvas of its own.
void buildSceneTransition(Ref<TopBar> topBar);

} // namespace vell
