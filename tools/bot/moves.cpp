/*
 * Collects the moves that the handlers offer and carries out the one that a policy settles on. An
 * offer merely stores a closure: the checks in `offerClick` are made at that time, the click
 * itself comes later. Both ways of choosing end in `make`, so a failed move looks to the caller
 * like none at all.
 */
#include "bot/moves.h"

#include "engine/ui/button.h"

namespace vell::bot {

void Moves::offer(Appeal appeal, std::function<void()> move) {
    moves_.push_back({appeal, std::move(move)});
}

void Moves::offerClick(Appeal appeal, Ref<Object> target) {
    if (!target || !target->isShown()) return;
    if (const Ref<Button> button = target->get<Button>(); button && !button->interactable) return;
    // The closure holds `this`, so it must not outlive these moves.
    offer(appeal, [this, target] { game.click(target); });
}

void Moves::offerDrag(Appeal appeal, Ref<Object> from, Ref<Object> to) {
    offer(appeal, [this, from, to] { game.drag(from, to); });
}

bool Moves::makeBest() {
    const auto best =
        std::ranges::max_element(moves_, {}, [](const Move& move) { return move.appeal.merit; });
    // Of equal merits the first offered wins.
    return best != moves_.end() && best->appeal.merit > 0 && make(*best);
}

bool Moves::makeAny() {
    std::erase_if(moves_, [](const Move& move) { return move.appeal.whim <= 0; });
    if (moves_.empty()) return false;
    float total = 0;
    for (const Move& move : moves_) total += move.appeal.whim;
    float drawn = random.value() * total;
    for (const Move& move : moves_) {
        // With whims of 1 and 3, a draw of 2 leaves 1 after the first move and -2 after the
        // second, which is made.
        drawn -= move.appeal.whim;
        if (drawn <= 0) return make(move);
    }
    // Rounding can leave a trace of `drawn` after the last move.
    return make(moves_.back());
}

bool Moves::make(const Move& move) {
    try {
        // Other exceptions than `ScriptFailure` pass through to the caller.
        move.make();
        return true;
    } catch (const test::ScriptFailure& covered) {
        logInfo("the bot waits: {}", covered.what());
        return false;
    }
}

} // namespace vell::bot
