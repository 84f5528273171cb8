#pragma once

#include "bot/invariants.h"
#include "bot/options.h"
#include "engine/core/random.h"

namespace vell::bot {

/// Takes a good look at the screens of one run: reads their tooltips, has their texts checked and, when
/// asked to, saves a picture of each view and each kind of tooltip of which the folder has none yet.
///
/// It behaves the same with and without pictures, so that a run can be played again to see it.
class Sightseer {
public:
    Sightseer(test::Game& game, Random& random, const Options& options, Invariants& invariants)
        : game_(game), random_(random), options_(options), invariants_(invariants) {}

    /// For a screen that is waiting for the player. Returns whether time has passed.
    bool visit(Screen screen);

private:
    void readTooltips(Screen screen);
    void readTooltip(Ref<Object> subject, const std::string& name);
    void record(std::string name);

    test::Game& game_;
    Random& random_;
    const Options& options_;
    Invariants& invariants_;
    std::set<std::string> seen_;
    std::string lastView_;
};

} // namespace vell::bot
