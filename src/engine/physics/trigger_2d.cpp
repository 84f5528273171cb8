/*
 * Finds which sensors have newly begun to overlap other triggers and tells both objects. detectAll
 * compares each sensor's overlaps with those of its previous call, so a lasting contact is
 * announced once.
 */
#include "engine/physics/trigger_2d.h"

#include "engine/core/error.h"

namespace engine {
namespace {

void announce(Ref<Trigger2D> own, Ref<Trigger2D> other) {
    for (int i = 0; own && other && i < own->object()->componentCount(); ++i) {
        Component& component = own->object()->component(i);
        if (component.isActive()) guarded([&] { component.onTriggerEnter(other->object()); });
    }
}

} // namespace

Rect Trigger2D::worldRect() const {
    const Vec2 a = object()->toWorld({offset - size / 2.0f, 0});
    // A negative scale can swap the corners; the minimum and maximum put them back in order.
    const Vec2 b = object()->toWorld({offset + size / 2.0f, 0});
    return Rect::between(glm::min(a, b), glm::max(a, b));
}

void Trigger2D::detectAll() {
    const std::vector<Trigger2D*> triggers = allActive();
    std::vector<std::pair<Ref<Trigger2D>, Ref<Trigger2D>>> begun;
    for (Trigger2D* sensor : triggers) {
        if (!sensor->sensor) continue;
        const Rect area = sensor->worldRect();
        std::vector<Ref<Trigger2D>> touching;
        for (Trigger2D* other : triggers) {
            if (other->sensor || !area.overlaps(other->worldRect())) continue;
            touching.emplace_back(other);
            if (!contains(sensor->touching_, touching.back())) begun.emplace_back(sensor, other);
        }
        sensor->touching_ = std::move(touching);
    }
    // Callbacks wait until the loops over raw pointers are done, as they may destroy or disable
    // triggers. announce checks both references before each component for the same reason.
    for (const auto& [sensor, other] : begun) {
        announce(sensor, other);
        announce(other, sensor);
    }
}

} // namespace engine
