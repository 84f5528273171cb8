#pragma once

/// Handles that know when their target is gone.
///
/// A `Ref` reads as null from the moment its target is destroyed, so it may be kept across frames and
/// waits. Following a null one with `->` throws `std::logic_error`, which `guarded` turns into a logged
/// error.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace engine {

class Entity;

namespace detail {

struct Slot {
    Entity* entity = nullptr;
    std::uint32_t generation = 0;
};

/// Generation 0 is never handed out, so a zeroed handle is null.
struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
};

extern constinit std::vector<Slot> slots;

inline Entity* resolve(Handle handle) {
    if (handle.generation == 0) return nullptr;
    const Slot& slot = slots[handle.index];
    return slot.generation == handle.generation ? slot.entity : nullptr;
}

[[noreturn]] void throwNullHandle(const std::type_info& type);

} // namespace detail

/// Anything that a `Ref` can point to.
class Entity {
public:
    Entity();
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    /// A number that no other entity of this process ever has.
    std::uint64_t identity() const { return std::uint64_t{handle_.generation} << 32 | handle_.index; }

    /// False once destroyed; the memory may stay until the frame ends.
    bool exists() const { return detail::resolve(handle_) != nullptr; }

protected:
    /// Makes every handle to this entity read as null.
    void retire();

private:
    template <class>
    friend class Ref;

    detail::Handle handle_;
};

/// `T` may be incomplete wherever the handle is only stored, tested or compared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle_(target ? static_cast<const Entity*>(target)->handle_ : detail::Handle{}) {}
    template <class Derived>
        requires std::convertible_to<Derived*, T*>
    Ref(Ref<Derived> other) : handle_(other.handle_) {}

    /// The target or null, good until the end of the frame.
    T* get() const { return static_cast<T*>(detail::resolve(handle_)); }

    T& operator*() const {
        T* target = get();
        if (!target) detail::throwNullHandle(typeid(T));
        return *target;
    }
    T* operator->() const { return &**this; }

    explicit operator bool() const { return detail::resolve(handle_) != nullptr; }

    /// All null handles are equal, whatever they once pointed to.
    friend bool operator==(Ref a, Ref b) { return detail::resolve(a.handle_) == detail::resolve(b.handle_); }

private:
    template <class>
    friend class Ref;

    detail::Handle handle_;
};

} // namespace engine
