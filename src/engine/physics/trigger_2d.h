#pragma once

#include "engine/scene/object.h"

#include <vector>

namespace engine {

/// An upright box around its object's position. At each fixed step, a `sensor` that has begun to overlap
/// a trigger that is none raises `onTriggerEnter` on both objects.
///
/// Only positions at the fixed steps count: something fast and thin can pass through unnoticed.
class Trigger2D : public Listed<Trigger2D> {
public:
    explicit Trigger2D(Vec2 boxSize = {1, 1}, bool isSensor = false) : size(boxSize), sensor(isSensor) {}

    /// In the object's own units.
    Vec2 size;
    Vec2 offset{};
    bool sensor;

    Rect worldRect() const;

    void onDisable() override { touching_.clear(); }

    /// For the engine.
    static void detectAll();

private:
    std::vector<Ref<Trigger2D>> touching_;
};

} // namespace engine
