#pragma once

/// The templates from which the fight's table is furnished while it is played on.

#include "services/prelude.h"

namespace vell {

/// The side of a slot, in design pixels.
inline constexpr float kSlotSize = 80;

const Prefab* slotTemplate();
/// A slot with a gem.
const Prefab* gridSlotTemplate();
/// The glowing line that crosses a row.
const Prefab* sweepTemplate();
/// The spark that flies between slots and piles.
const Prefab* sparkTemplate();

/// Lights up the slots that would take the card being dragged, and most of all the one under it.
class DropHints : public Component {
public:
    void onLateUpdate() override;

private:
    bool showing_ = false;
};

} // namespace vell
