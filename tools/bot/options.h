#pragma once

#include "support/game.h"

namespace vell::bot {

enum class Policy {
    /// Makes the move that it judges best.
    greedy,
    /// Careless, but never tries what the screen does not offer.
    random,
    /// Plays as `greedy` does, and sends wild clicks, drags and keys in between.
    monkey,
};

/// What the profile is given before each run, beside what it holds already.
enum class Unlocks { fresh, wizard, everything };

/// How the bot plays. The same options and the same seed give the same run.
struct Options {
    Policy policy = Policy::greedy;
    /// A run with the wizard unlocks him, whatever this says.
    Unlocks unlocks = Unlocks::fresh;
    bool story = false;
    int ascension = 0;
    bool touch = false;
    /// Every run follows the last one in the same game. Otherwise each has a launch of its own.
    bool oneLaunch = false;
    /// The last world never ends; a run is left after so many fights in it.
    int lastWorldFights = 30;
    /// Where pictures are saved; empty for none.
    std::filesystem::path screenshots{};
    /// Its seed is replaced by that of the run which launches the game.
    test::GameOptions game{};
};

} // namespace vell::bot
