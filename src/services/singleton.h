#pragma once

#include "services/prelude.h"

namespace vell {

/// A component of which only the first counts.
template <class T>
class Singleton : public Component {
public:
    static Ref<T> Instance() { return instance_; }

protected:
    enum class Lifetime { Scene, Process };

    /// Becomes the instance. When there is one already, destroys its own object and returns false.
    bool claimInstance(Lifetime lifetime) {
        if (instance_) {
            object()->destroy();
            return false;
        }
        instance_ = static_cast<T*>(this);
        if (lifetime == Lifetime::Process) object()->makePersistent();
        return true;
    }

private:
    static inline Ref<T> instance_;
};

} // namespace vell
