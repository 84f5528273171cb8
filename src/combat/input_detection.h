#pragma once

#include "services/run_data.h"

namespace vell {

/// Lets the player choose the hero's target by clicking a living enemy, or the hero.
class InputDetection : public Component {
public:
    /// Shown and hidden with the I key.
    Ref<Object> inventory;
    Ref<Object> enemySelectionArrow;

    void setSelectionArrow(Ref<Object> unit);
    void disableSelectionArrow();

    void onRegister() override { RunData::inputDetection = this; }
    void onUpdate() override;

private:
    void chooseTargetUnderPointer();

    bool isPressOnStage_ = false;
};

} // namespace vell
