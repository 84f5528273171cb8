#pragma once

#include "bot/screen.h"

#include <set>

namespace vell::bot {

/// Watches one run for what must never happen. Each fault is noted once, and the run may go on.
class Invariants {
public:
    /// Cheap enough for every glance at the screen: logged errors, a card or a piece of gear in two places,
    /// and a map that counts a window although none is open.
    void checkState(Screen screen);
    /// A missing text, or one that overflows its box.
    void checkTexts();

    void note(std::string fault) { faults_.insert(std::move(fault)); }
    const std::set<std::string>& faults() const { return faults_; }

private:
    void checkCards();
    void checkGear();
    void checkWindowCounter(Screen screen);

    std::set<std::string> faults_;
    int errorsSeen_ = loggedErrorCount();
    /// When the window counter last agreed with the screen.
    double counterSoundAt_ = gameTime().realNow;
};

} // namespace vell::bot
