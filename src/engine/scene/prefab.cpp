/*
 * Makes an object, then furnishes it and sets any world position inside one scheduler build, so
 * that the components it gains wake only once it is complete and in place.
 */
#include "engine/scene/prefab.h"

#include "engine/scene/scheduler.h"

namespace engine {

Ref<Object> Prefab::instantiate(Ref<Object> parent) const {
    return make(parent, nullptr);
}

Ref<Object> Prefab::instantiateAt(Vec3 position, Ref<Object> parent) const {
    return make(parent, &position);
}

Ref<Object> Prefab::make(Ref<Object> parent, const Vec3* position) const {
    const Ref<Object> object = Object::create(name_, parent);
    scheduler().build([&] {
        builder_(object);
        if (position) object->setPosition(*position);
    });
    return object;
}

} // namespace engine
