#pragma once

#include <cstdint>
#include <memory>

namespace engine {

/// Plain data of which the renderer keeps a copy on the graphics device. It tells the renderer when that
/// copy is out of date and when it may go, without knowing anything of the device itself.
class GpuSource {
public:
    /// Never used twice in a process; a copy gets its own.
    std::uint64_t id() const { return *id_; }
    /// Changes with the contents.
    std::uint32_t revision() const { return revision_; }
    /// Expires with this source.
    std::weak_ptr<const void> lifetime() const { return id_; }

protected:
    GpuSource() = default;
    GpuSource(const GpuSource&) {}
    GpuSource& operator=(const GpuSource& other) {
        if (this != &other) touch();
        return *this;
    }
    ~GpuSource() = default;

    void touch() { ++revision_; }

private:
    static inline std::uint64_t lastId_ = 0;

    std::shared_ptr<const std::uint64_t> id_ = std::make_shared<const std::uint64_t>(++lastId_);
    std::uint32_t revision_ = 0;
};

} // namespace engine
