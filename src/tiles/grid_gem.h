#pragma once

#include "services/prelude.h"

namespace vell {

/// The marker of a grid cell: shown while the cell holds a card, lit while that card has still to play.
class GridGem : public Component {
public:
    Ref<Image> gem;
    Ref<ParticleSystem> particles;
    Color defaultColor;
    Color disabledColor;

    void onCreate() override;

    void enableGem(bool on);
    void activateGem(bool on);
    bool isLit() const { return lit_; }

private:
    bool shown_ = false;
    bool lit_ = false;
};

} // namespace vell
