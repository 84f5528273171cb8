#pragma once

#include "engine/render/gpu_source.h"

#include <optional>
#include <unordered_map>

namespace engine {

/// The device's copies of `GpuSource`s. A copy goes with its source, or earlier when it has lain long unused
/// and can be made again.
template <class Copy>
class GpuCache {
public:
    static constexpr int kVariants = 8;

    /// The copy of `source`, which `make` provides when there is none or the source has changed. A source may
    /// have several copies, told apart by `variant`.
    template <class Make>
    Copy& get(const GpuSource& source, int variant, bool evictable, const Make& make) {
        Entry& entry = entries_[source.id() * kVariants + variant];
        if (!entry.copy || entry.revision != source.revision()) {
            entry.copy = make();
            entry.revision = source.revision();
            entry.lifetime = source.lifetime();
            entry.evictable = evictable;
        }
        entry.lastUsed = frame_;
        return *entry.copy;
    }

    /// Frees what is no longer needed.
    void endFrame() {
        if (++frame_ % kFramesBetweenSweeps != 0) return;
        std::erase_if(entries_, [this](const auto& keyed) {
            const Entry& entry = keyed.second;
            return entry.lifetime.expired() || (entry.evictable && frame_ - entry.lastUsed > kLongestIdle);
        });
    }

    /// Frees the copies that have lain unused longest, until those that this frame has not used take at most
    /// `budget`, by their `bytes`.
    void limitIdleTo(std::size_t budget) {
        for (;;) {
            std::size_t idle = 0;
            auto oldest = entries_.begin();
            for (auto at = entries_.begin(); at != entries_.end(); ++at) {
                const Entry& entry = at->second;
                if (entry.copy && entry.lastUsed < frame_) idle += entry.copy->bytes;
                if (entry.lastUsed < oldest->second.lastUsed) oldest = at;
            }
            if (idle <= budget) return;
            entries_.erase(oldest);
        }
    }

    void clear() { entries_.clear(); }

private:
    static constexpr int kFramesBetweenSweeps = 16;
    /// In frames.
    static constexpr int kLongestIdle = 600;

    struct Entry {
        std::optional<Copy> copy;
        std::weak_ptr<const void> lifetime;
        std::uint32_t revision = 0;
        std::int64_t lastUsed = 0;
        bool evictable = false;
    };

    std::unordered_map<std::uint64_t, Entry> entries_;
    std::int64_t frame_ = 0;
};

} // namespace engine
