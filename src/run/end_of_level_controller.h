#pragma once

#include "services/prelude.h"

namespace vell {

class Player;

/// A panel for the end of a level, which counts a fight each time it is shown. It needs two clips.
class EndOfLevelController : public Component {
public:
    /// Puts the first pane away.
    void hitNext();

    void onEnable() override;
    void onStart() override;

    /// Null when no hero is shown.
    Ref<Player> player;
    Ref<Object> lvCompPane;
    /// For its opening, and for its button.
    SoundList endOfLvClips;
};

} // namespace vell
