/*
 * Steps one current state through time, posing it and firing its events each frame. Triggers and
 * flags are looked up by name and end, like direct calls to play, in enter, which resets the
 * progress shared by the frame step. A finished state loops, hands over to its successor or rests.
 */
#include "engine/animation/animator.h"

#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"

namespace engine {

void Animator::addState(AnimationState state) {
    states_.push_back(std::move(state));
    // The pointer stays valid as states are added, because a deque does not move its elements on
    // push_back; a vector would.
    if (!current_) current_ = &states_.front();
}

void Animator::addTrigger(std::string trigger, std::string state) {
    triggers_[std::move(trigger)] = std::move(state);
}

void Animator::addFlag(std::string flag, std::string stateWhenSet, std::string stateWhenCleared) {
    flags_[std::move(flag)] = {std::move(stateWhenSet), std::move(stateWhenCleared)};
}

const AnimationState* Animator::find(std::string_view name) const {
    const auto found =
        std::find_if(states_.begin(), states_.end(), [&](auto& state) { return state.name == name; });
    return found == states_.end() ? nullptr : &*found;
}

void Animator::enter(const AnimationState& state) {
    current_ = &state;
    progress_ = 0;
    nextEvent_ = 0;
    resting_ = false;
    ++entries_;
    // An inactive animator only records the state, and onEnable shows the pose later.
    if (state.pose && isActive()) state.pose(0);
}

void Animator::play(std::string_view state) {
    if (const AnimationState* found = find(state)) {
        enter(*found);
    } else {
        logError("\"{}\" has no animation \"{}\"", object()->name, state);
    }
}

void Animator::setTrigger(std::string_view trigger) {
    if (const auto found = triggers_.find(trigger); found != triggers_.end()) {
        play(found->second);
    } else if (const AnimationState* namesake = find(trigger)) {
        enter(*namesake);
    }
}

void Animator::setBool(std::string_view flag, bool value) {
    const auto found = flags_.find(flag);
    // Setting a flag to the value it already has returns here, so repeated calls do not restart
    // the animation.
    if (found == flags_.end() || std::exchange(found->second.value, value) == value) return;
    play(value ? found->second.whenSet : found->second.whenCleared);
}

void Animator::reset() {
    for (auto& flag : flags_) flag.second.value = false;
    if (!states_.empty()) enter(states_.front());
}

std::string_view Animator::currentState() const {
    return current_ ? current_->name : std::string_view{};
}

void Animator::onEnable() {
    if (current_ && current_->pose) current_->pose(progress_);
}

void Animator::onDisable() {
    // Switching off just the component keeps the progress; only a hidden object goes back to its
    // default state.
    if (!object()->isShown()) reset();
}

void Animator::onAnimate() {
    if (!current_ || resting_) return;
    const AnimationState& state = *current_;
    // A state without duration is complete at once, which also avoids dividing by 0.
    const float reached = state.duration > 0 ? progress_ + deltaTime() * speed / state.duration : 1;
    progress_ = std::min(reached, 1.0f);
    if (state.pose) state.pose(progress_);

    const unsigned entry = entries_;
    while (nextEvent_ < state.events.size() && state.events[nextEvent_].at <= progress_) {
        // The index moves on before the action runs, because the action may enter a state and set
        // it back to 0. In that case the rest of this frame must not touch the new state's
        // progress.
        state.events[nextEvent_++].action();
        if (entries_ != entry) return;
    }

    if (reached < 1) return;
    if (state.loop) {
        // The excess carries over: from 0.9, a step of 0.2 reaches 1.1, shows the pose at 1 and
        // continues from 0.1.
        progress_ = std::fmod(reached, 1.0f);
        nextEvent_ = 0;
    } else if (state.next.empty()) {
        resting_ = true;
    } else {
        play(state.next);
    }
}

} // namespace engine
