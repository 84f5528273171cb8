#pragma once

/// The reward window with its panels, and the frame that it shares with the reward list.

#include "scenes/theme/widgets.h"

namespace vell {

class MapRewardCreator;

inline constexpr Vec2 kNextButtonSize{280, 56};
/// Between a window's panel and the button below it.
inline constexpr float kNextButtonGap = 16;

/// A column that keeps whatever is shown in it in the middle of the room under the top bar.
Ref<Object> centeredStack(Ref<Object> window);
/// A panel with its title on a ribbon, which springs into view when it is shown.
Ref<Object> titledPanel(Ref<Object> parent, std::string name, const theme::Caption& title, Vec2 size);

Ref<MapRewardCreator> buildRewardPanels(Ref<Object> canvas);

} // namespace vell
