/*
 * Keeps heights as shares of the vertical size and derives bounds, sampled heights, normals and
 * meshes from them. `setHeights` is where they change, and it renews the bounds and the revision
 * along with them. Meshes and interpolated normals share `normalAt`, and `interpolatedHeight`
 * splits each square along the same diagonal as `latticeTriangles`, so those two must change
 * together.
 */
#include "engine/terrain/terrain_data.h"

#include "engine/render/mesh.h"

#include <stdexcept>

namespace engine {
namespace {

constexpr int kCoarsestLevel = 16;

/// Every `stride`th sample of a side, and always the last.
std::vector<int> keptSamples(int resolution, int stride) {
    // Six samples with a stride of 2 keep 0, 2, 4 and 5. The last square may be narrower, but the
    // mesh reaches the edge at any level.
    std::vector<int> kept;
    for (int sample = 0; sample < resolution - 1; sample += stride) kept.push_back(sample);
    kept.push_back(resolution - 1);
    return kept;
}

/// Two triangles for each square, parted by the diagonal that leaves its lowest corner.
std::vector<int> latticeTriangles(int side) {
    std::vector<int> indices;
    indices.reserve(std::size_t{6} * side * side);
    for (int row = 0; row + 1 < side; ++row) {
        for (int corner = row * side; corner + 1 < (row + 1) * side; ++corner) {
            // An offset of 1 is the next column, `side` the next row. With a side of 3, corner 4
            // gives 4, 7, 8 and 4, 8, 5, both wound to face up.
            for (const int offset : {0, side, side + 1, 0, side + 1, 1}) indices.push_back(corner + offset);
        }
    }
    return indices;
}

} // namespace

TerrainData::TerrainData(int heightmapResolution, Vec3 size)
    : heights_(heightmapResolution, heightmapResolution), size_(size), bounds_{{}, {size.x, 0, size.z}} {
    if (heightmapResolution < 2) throw std::invalid_argument("a terrain needs at least two samples a side");
}

void TerrainData::setHeights(int xBase, int yBase, HeightMap heights) {
    for (int row = 0; row < heights.height(); ++row) {
        for (int column = 0; column < heights.width(); ++column)
            heights(row, column) = clamp01(heights(row, column));
    }
    heights_.paste(xBase, yBase, heights);
    // The whole field is searched, since the samples just replaced may have been the lowest or
    // highest.
    const auto [lowest, highest] = std::ranges::minmax(heights_.samples());
    bounds_.min.y = lowest * size_.y;
    bounds_.max.y = highest * size_.y;
    ++revision_;
}

float TerrainData::interpolatedHeight(float x, float y) const {
    const auto [low, high, share] = heights_.surround({x, y});
    const float first = heights_(low.y, low.x);
    // The third corner is the one on the place's side of the diagonal. With shares (0.75, 0.25)
    // and heights 0, 0.2 and 0.6 for first, middle and last, the result is 0.2 * 0.75 + 0.4 * 0.25
    // = 0.25, before scaling.
    const float middle = share.x > share.y ? heights_(low.y, high.x) : heights_(high.y, low.x);
    const float last = heights_(high.y, high.x);
    const auto [lesser, greater] = std::minmax(share.x, share.y);
    return (first + (middle - first) * greater + (last - middle) * lesser) * size_.y;
}

Vec3 TerrainData::interpolatedNormal(float x, float y) const {
    const auto [low, high, share] = heights_.surround({x, y});
    return glm::normalize(blend(blend(normalAt(low.y, low.x), normalAt(low.y, high.x), share.x),
                                blend(normalAt(high.y, low.x), normalAt(high.y, high.x), share.x), share.y));
}

Mesh TerrainData::mesh(int levelOfDetail) const {
    const std::vector<int> kept =
        keptSamples(heightmapResolution(), 1 << std::clamp(levelOfDetail, 0, kCoarsestLevel));
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    for (const int row : kept) {
        for (const int column : kept) {
            vertices.push_back(pointAt(row, column));
            normals.push_back(normalAt(row, column));
            // The last kept sample is the same at each level, so textures do not shift with the
            // level of detail.
            uvs.push_back(Vec2{column, row} / static_cast<float>(kept.back()));
        }
    }
    Mesh mesh(std::move(vertices), latticeTriangles(countOf(kept)));
    mesh.setNormals(std::move(normals));
    mesh.setUvs(std::move(uvs));
    return mesh;
}

/// A sample beyond the edge is the one on it.
Vec3 TerrainData::pointAt(int row, int column) const {
    const int last = heightmapResolution() - 1;
    row = std::clamp(row, 0, last);
    column = std::clamp(column, 0, last);
    return {size_.x * column / last, size_.y * heights_(row, column), size_.z * row / last};
}

// Takes the slope between the neighbours on either side. At an edge `pointAt` repeats the edge
// sample, which leaves the slope of one side. Depth crossed with width, in that order, points up;
// a field without width or depth falls back to straight up.
Vec3 TerrainData::normalAt(int row, int column) const {
    const Vec3 normal = glm::cross(pointAt(row + 1, column) - pointAt(row - 1, column),
                                   pointAt(row, column + 1) - pointAt(row, column - 1));
    return normal.y > 0 ? glm::normalize(normal) : Vec3{0, 1, 0};
}

} // namespace engine
