#pragma once

#include "services/prelude.h"

namespace vell {

class Player;

/// A slot with a price on it. It only remembers that price and the scene's player, who may be absent.
class UnlockSlot : public Component {
public:
    void setUnlockCost(int cost) { unlockSlotCost = cost; }

    void onStart() override;

    int unlockSlotCost = 0;
    Ref<Player> player;
};

} // namespace vell
