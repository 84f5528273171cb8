#pragma once

#include "engine/terrain/height_map.h"

#include <cstdint>

namespace engine {

class Mesh;

/// A square field of heights from 0 to 1, stretched over a box whose origin is its lowest corner.
///
/// Places on it are `x` and `y` from 0 to 1 across its width and depth; one outside reads the nearest edge.
class TerrainData {
public:
    /// Level at height 0. Fewer than two samples a side throw `std::invalid_argument`.
    TerrainData(int heightmapResolution, Vec3 size);

    int heightmapResolution() const { return heights_.width(); }
    /// Width, range of heights and depth.
    Vec3 size() const { return size_; }
    /// From the lowest sample to the highest.
    const Bounds& bounds() const { return bounds_; }
    /// Changes whenever the heights do.
    std::uint64_t revision() const { return revision_; }

    const HeightMap& heights() const { return heights_; }
    /// Lays `heights`, held to 0..1, over the field from that column and row on.
    void setHeights(int xBase, int yBase, HeightMap heights);

    /// Above the origin, on the triangles of the finest mesh.
    float interpolatedHeight(float x, float y) const;
    Vec3 interpolatedNormal(float x, float y) const;

    /// Each level of detail above 0 leaves out every other sample. One texture spans the whole field.
    Mesh mesh(int levelOfDetail = 0) const;

private:
    Vec3 pointAt(int row, int column) const;
    Vec3 normalAt(int row, int column) const;

    HeightMap heights_;
    Vec3 size_;
    Bounds bounds_;
    std::uint64_t revision_ = 0;
};

} // namespace engine
