#pragma once

#include "engine/scene/component.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

struct AnimationEvent {
    /// As a share of the state's duration.
    float at = 1;
    std::function<void()> action;
};

struct AnimationState {
    std::string name;
    /// Game seconds.
    float duration = 1;
    /// Poses the objects for a moment of the state, from 0 to 1. A state that ends always shows 1.
    std::function<void(float)> pose;
    /// In rising order. Each fires once a pass, however long the frame.
    std::vector<AnimationEvent> events;
    bool loop = false;
    /// The state that follows; without one the last pose stays.
    std::string next;
};

/// Plays one named state at a time. The first state added is the default: it plays at first, and again when
/// the object has been hidden and is shown anew. A disabled animator stands still.
///
/// Playing an unknown state is logged as an error. A trigger or flag that leads nowhere is ignored, so one
/// rule can drive figures with different repertoires.
class Animator : public Component {
public:
    float speed = 1;

    void addState(AnimationState state);
    /// A trigger leads to the state of its own name unless it is given another here.
    void addTrigger(std::string trigger, std::string state);
    void addFlag(std::string flag, std::string stateWhenSet, std::string stateWhenCleared);

    /// Starts a state from its beginning, and shows its first pose at once.
    void play(std::string_view state);
    void setTrigger(std::string_view trigger);
    void setBool(std::string_view flag, bool value);
    /// Back to the beginning of the default state.
    void reset();

    std::string_view currentState() const;

    void onEnable() override;
    void onDisable() override;
    void onAnimate() override;

private:
    struct Flag {
        std::string whenSet;
        std::string whenCleared;
        bool value = false;
    };

    const AnimationState* find(std::string_view name) const;
    void enter(const AnimationState& state);

    std::deque<AnimationState> states_;
    std::map<std::string, std::string, std::less<>> triggers_;
    std::map<std::string, Flag, std::less<>> flags_;
    const AnimationState* current_ = nullptr;
    float progress_ = 0;
    std::size_t nextEvent_ = 0;
    bool resting_ = false;
    /// Counts the states entered, to notice one entered from inside an event.
    unsigned entries_ = 0;
};

} // namespace engine
