#pragma once

#include "services/singleton.h"

namespace vell {

/// The game's own cursor. It survives every scene load.
class MouseCursor : public Singleton<MouseCursor> {
public:
    const Sprite* cursor = nullptr;
    /// Shown after the pointer has left this object's collider.
    const Sprite* cursorOver = nullptr;

    void onStart() override;
    void onPointerEnter(const PointerEvent&) override;
    void onPointerExit(const PointerEvent&) override;
};

} // namespace vell
