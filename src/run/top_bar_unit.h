#pragma once

#include "services/prelude.h"

namespace vell {

class Player;

/// The top bar's widget of one party member: icon, hit points and experience. Unbound, it hides.
class TopBarUnit : public Component {
public:
    void setPlayerRef(Ref<Player> refP) { playerRef = refP; }
    void updUnit();
    void updatePlayerHp();
    /// Past the last level the bar shows full.
    void updatePlayerExp();

    Ref<Player> playerRef;

    Ref<Image> icon;
    Ref<Slider> hpBar;
    Ref<Text> barText;
    Ref<Slider> playerExpSlider;
    Ref<Text> playerExpSliderTxt;
};

} // namespace vell
