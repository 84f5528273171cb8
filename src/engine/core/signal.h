#pragma once

#include "engine/core/ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// A list of listeners, called in the order they connected.
///
/// A listener may connect and disconnect others, or itself, while the signal is raised: one that has been
/// disconnected is not called any more, and a new one is first called the next time.
template <class... Args>
class Signal {
public:
    using Connection = int;

    Connection connect(std::function<void(Args...)> listener) {
        listeners_.push_back(std::make_shared<Listener>(Listener{++lastConnection_, std::move(listener)}));
        return lastConnection_;
    }

    /// Calls a method of `target` for as long as the target exists.
    template <class T, class Method>
    Connection connect(Ref<T> target, Method method) {
        return connect([target, method](Args... args) {
            if (target) std::invoke(method, *target, args...);
        });
    }

    void disconnect(Connection connection) {
        std::erase_if(listeners_,
                      [connection](const auto& entry) { return entry->connection == connection; });
    }

    void clear() { listeners_.clear(); }
    bool empty() const { return listeners_.empty(); }

    void operator()(Args... args) const {
        const std::vector<std::weak_ptr<Listener>> snapshot(listeners_.begin(), listeners_.end());
        for (const auto& entry : snapshot) {
            if (const auto listener = entry.lock()) listener->call(args...);
        }
    }

private:
    struct Listener {
        Connection connection;
        std::function<void(Args...)> call;
    };

    std::vector<std::shared_ptr<Listener>> listeners_;
    Connection lastConnection_ = 0;
};

} // namespace engine
