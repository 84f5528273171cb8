#pragma once

#include "engine/core/random.h"
#include "support/game.h"

namespace vell::bot {

/// Sends a burst of clicks, drags, turns of the wheel and keys, whatever the game is doing. It keeps away
/// from what would end the program, leave it, or cheat: the quit button, the links and the developer panels.
void runWild(test::Game& game, Random& random);

} // namespace vell::bot
