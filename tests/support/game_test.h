#pragma once

#include "services/error_messages.h"
#include "support/error_watch.h"
#include "support/game.h"

#include <gtest/gtest.h>

#include <optional>

namespace vell::test {

/// A test of the real game, which fails on any logged error.
class GameTest : public ::testing::Test {
protected:
    static bool toastSays(ErrorRow row) {
        return RunData::errorMessages->errorMessageText->text ==
               translated(static_cast<int>(row), langugeType::ERROR);
    }

    /// Ends the game that is running, and launches it again.
    Game& relaunch(GameOptions options = {}) {
        game_.reset();
        return game_.emplace(std::move(options));
    }

    /// Launched with the default options when first asked for.
    Game& game() { return game_ ? *game_ : relaunch(); }

    engine::test::ErrorWatch errors;

private:
    std::optional<Game> game_;
};

} // namespace vell::test
