#pragma once

#include "bot/report.h"

#include <functional>

namespace vell::bot {

/// Follows one run frame by frame, and writes its report.
class Chronicler {
public:
    /// Hears of each fight as it ends.
    std::function<void(const FightReport&)> onFight;

    Chronicler(std::int64_t seed, playerClass hero);

    void observe();
    /// Whether the hero has left hero selection.
    bool hasSetOut() const { return hasSetOut_; }
    /// Seconds since the run last took a step on the map or a turn in a fight.
    double secondsWithoutProgress() const { return gameTime().realNow - progressAt_; }
    /// Takes the closing figures; for the hero selection after the run.
    void close();

    RunReport report;

private:
    void observeFight();
    void observeProgress();

    double startedAt_ = gameTime().realNow;
    double progressAt_ = startedAt_;
    std::array<int, 4> progress_{};
    bool hasSetOut_ = false;
    int unlockedBeforeEnd_ = 0;
    Ref<TurnMngr> fight_;
    bool isFighting_ = false;
};

} // namespace vell::bot
