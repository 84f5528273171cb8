#pragma once

#include "engine/terrain/height_map.h"

#include <array>

namespace engine {

class Mesh;

/// Meshes as seen from straight above: the height and normal of the topmost surface at each sample. It is
/// drawn in memory, so it needs no graphics device and disturbs no scene.
///
/// The samples span the smallest square about the middle of the bounds that covers them, edges included.
/// Where nothing is drawn the height is 0 and the normal is up.
class HeightCapture {
public:
    /// At least two samples a side.
    HeightCapture(const Bounds& worldBounds, Vec2i resolution);

    /// Only a complete mesh of triangles is drawn. Without normals it is faceted.
    void draw(const Mesh& mesh, const Mat4& toWorld);

    /// Above the bottom of the bounds.
    const HeightMap& heights() const { return heights_; }
    const SampleMap<Vec3>& normals() const { return normals_; }
    /// Where in the maps a world position lies, from 0 to 1.
    Vec2 placeOf(Vec3 worldPosition) const;

private:
    struct Corner {
        /// In columns and rows.
        glm::dvec2 at;
        float height;
        Vec3 normal;
    };

    Corner project(Vec3 worldPosition, Vec3 normal) const;
    void drawTriangle(const std::array<Corner, 3>& corners);

    Bounds bounds_;
    HeightMap heights_;
    SampleMap<Vec3> normals_;
    /// The bounds in columns and rows.
    glm::dvec2 first_{};
    glm::dvec2 last_{};
};

} // namespace engine
