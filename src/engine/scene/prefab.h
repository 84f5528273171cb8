#pragma once

#include "engine/scene/object.h"

#include <functional>
#include <string>

namespace engine {

/// An object template: a function that furnishes a new, empty object.
class Prefab {
public:
    using Builder = std::function<void(Ref<Object>)>;

    Prefab(std::string objectName, Builder builder)
        : name_(std::move(objectName)), builder_(std::move(builder)) {}

    const std::string& name() const { return name_; }

    /// The new object's creation and enable steps have run when this returns.
    Ref<Object> instantiate(Ref<Object> parent = nullptr) const;
    /// The same, at a position in the world.
    Ref<Object> instantiateAt(Vec3 position, Ref<Object> parent = nullptr) const;

private:
    Ref<Object> make(Ref<Object> parent, const Vec3* position) const;

    std::string name_;
    Builder builder_;
};

} // namespace engine
