#pragma once

#include "engine/core/math.h"

#include <glm/ext/vector_int2_sized.hpp>

#include <vector>

namespace engine {

/// Samples in rows (along z) and columns (along x). A negative size counts as 0.
template <class T>
class SampleMap {
public:
    SampleMap() = default;
    SampleMap(int width, int height, T value = {})
        : width_(std::max(width, 0)), height_(std::max(height, 0)),
          samples_(static_cast<std::size_t>(width_) * height_, value) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return samples_.empty(); }
    bool has(int row, int column) const {
        return row >= 0 && row < height_ && column >= 0 && column < width_;
    }
    /// Row by row.
    const std::vector<T>& samples() const { return samples_; }

    /// The sample must exist.
    T& operator()(int row, int column) { return samples_[indexOf(row, column)]; }
    const T& operator()(int row, int column) const { return samples_[indexOf(row, column)]; }

    /// A copy of the part of this rectangle that lies within the map.
    SampleMap part(int xBase, int yBase, int width, int height) const {
        const glm::i64vec2 base{xBase, yBase};
        const Vec2i first = within(base);
        const Vec2i size = within(base + glm::i64vec2{width, height}) - first;
        SampleMap copy(size.x, size.y);
        copy.paste(-first.x, -first.y, *this);
        return copy;
    }

    /// Lays `other` over the map from this column and row on. What falls outside is left out.
    void paste(int xBase, int yBase, const SampleMap& other) {
        const glm::i64vec2 base{xBase, yBase};
        const Vec2i first = within(base);
        const Vec2i end = within(base + glm::i64vec2{other.width_, other.height_});
        for (int row = first.y; row < end.y; ++row) {
            for (int column = first.x; column < end.x; ++column)
                (*this)(row, column) = other(row - yBase, column - xBase);
        }
    }

    /// `at` runs from 0 at the first sample to 1 at the last on both axes, and is held to that. An empty map
    /// reads as zero.
    T bilinear(Vec2 at) const {
        if (empty()) return {};
        const auto [low, high, share] = surround(at);
        return blend(blend((*this)(low.y, low.x), (*this)(low.y, high.x), share.x),
                     blend((*this)(high.y, low.x), (*this)(high.y, high.x), share.x), share.y);
    }
    /// The sample at or before that place.
    T truncated(Vec2 at) const {
        if (empty()) return {};
        const Vec2i low = surround(at).low;
        return (*this)(low.y, low.x);
    }

    /// The columns (x) and rows (y) on either side of a place, and how far between them it lies.
    struct Surround {
        Vec2i low;
        Vec2i high;
        Vec2 share;
    };
    Surround surround(Vec2 at) const {
        const Vec2i last{width_ - 1, height_ - 1};
        // Written so that a NaN reads the first sample.
        const auto held = [](float share) { return share > 0 ? std::min(share, 1.0f) : 0; };
        const Vec2 place = Vec2{held(at.x), held(at.y)} * Vec2{last};
        const Vec2i low{place};
        return {low, glm::min(low + 1, last), place - Vec2{low}};
    }

private:
    std::size_t indexOf(int row, int column) const { return static_cast<std::size_t>(row) * width_ + column; }
    Vec2i within(glm::i64vec2 corner) const {
        return glm::clamp(corner, glm::i64vec2{0}, glm::i64vec2{width_, height_});
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<T> samples_;
};

using HeightMap = SampleMap<float>;

} // namespace engine
