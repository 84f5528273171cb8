#pragma once

#include "services/prelude.h"

namespace vell {

/// The zone that exhausts a card dropped on it. It shows only while a card placed on an earlier turn is
/// dragged.
class ThrowItems : public Component {
public:
    void onRegister() override;
    void onStart() override { turnOn(false); }
    void onDrop(const PointerEvent& event) override;

    void turnOn(bool on) { object()->setActive(on); }
};

} // namespace vell
