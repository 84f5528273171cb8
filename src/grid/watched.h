#pragma once

#include <cstdint>

namespace Mosa {

/// Rises with every change of any watched field. While it stands still, copies of such fields are good.
inline std::uint64_t watchedRevision = 0;

/// A field that is read and assigned like a plain one, and whose changes `watchedRevision` counts.
template <class T>
class Watched {
public:
    explicit Watched(T value) : value_(value) {}
    Watched(const Watched&) = default;

    operator T() const { return value_; }
    Watched& operator=(const Watched& other) { return *this = other.value_; }
    Watched& operator=(T value) {
        if (value != value_) ++watchedRevision;
        value_ = value;
        return *this;
    }

private:
    T value_;
};

} // namespace Mosa
