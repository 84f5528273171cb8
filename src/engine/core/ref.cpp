/*
 * Gives each entity a numbered slot and a generation, which its handles carry. Retiring an entity
 * raises the slot's generation, so old handles stop matching even after the slot is reused.
 */
#include "engine/core/ref.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {
namespace {
constinit std::vector<std::uint32_t> freeSlots;
}

// Constant initialisation makes both lists ready before any entity that is itself a global is
// constructed.
constinit std::vector<detail::Slot> detail::slots;

void detail::throwNullHandle(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    throw std::logic_error(std::string("followed a null handle to ") + (name ? name.get() : type.name()));
}

Entity::Entity() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(detail::slots.size()));
        detail::slots.push_back({nullptr, 1});
    }
    detail::Slot& slot = detail::slots[freeSlots.back()];
    slot.entity = this;
    handle_ = {freeSlots.back(), slot.generation};
    freeSlots.pop_back();
}

// Runs after the derived destructors, so handles still resolve during those unless `retire` was
// called earlier.
Entity::~Entity() {
    retire();
}

void Entity::retire() {
    // A second call must do nothing, since the slot may already belong to another entity.
    if (!exists()) return;
    detail::Slot& slot = detail::slots[handle_.index];
    slot.entity = nullptr;
    // A slot that has used up its generations is never handed out again.
    if (++slot.generation != 0) freeSlots.push_back(handle_.index);
}

} // namespace engine
