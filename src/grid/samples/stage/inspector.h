#pragma once

#include "grid/samples/stage/stage.h"

namespace samples {

/// A panel of the main properties of the grid on the same object.
class Inspector : public GuiComponent {
public:
    void onGui(Gui& gui) override;
};

} // namespace samples
