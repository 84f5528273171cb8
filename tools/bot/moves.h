#pragma once

#include "bot/options.h"
#include "engine/core/random.h"

namespace vell::bot {

/// How much a move attracts each kind of player.
struct Appeal {
    /// The sensible player makes the move of the highest merit, and none whose merit is not above 0.
    float merit = 0;
    /// The careless player draws a move with chances in proportion to this.
    float whim = 0;
};

/// The way onward, for when nothing better is left.
inline constexpr Appeal kOnward{.merit = 0.001f, .whim = 1};

/// What can be done on the screen right now. A screen's handler offers the moves, and a policy makes one.
///
/// Handlers remember nothing from one move to the next, so that they can carry on from wherever the monkey
/// has left the game. A move whose target is covered does nothing; if it stays covered, the run stalls.
class Moves {
public:
    Moves(test::Game& player, Random& dice, const Options& chosen, playerClass wanted)
        : game(player), random(dice), options(chosen), hero(wanted) {}

    void offer(Appeal appeal, std::function<void()> move);
    /// Passes over a target that is missing, hidden or disabled.
    void offerClick(Appeal appeal, Ref<Object> target);
    void offerClick(Appeal appeal, std::string_view name) { offerClick(appeal, Object::find(name)); }
    void offerDrag(Appeal appeal, Ref<Object> from, Ref<Object> to);

    bool isEmpty() const { return moves_.empty(); }
    /// Each says whether there was a move to make.
    bool makeBest();
    bool makeAny();

    test::Game& game;
    Random& random;
    const Options& options;
    /// With whom the run is to be played.
    const playerClass hero;

private:
    struct Move {
        Appeal appeal;
        std::function<void()> make;
    };

    static bool make(const Move& move);

    std::vector<Move> moves_;
};

} // namespace vell::bot
