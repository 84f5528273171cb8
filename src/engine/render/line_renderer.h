#pragma once

#include "engine/render/mesh_renderer.h"

namespace engine {

/// A ribbon through some points that always faces the camera. Its u runs from 0 at the start to 1 at the end.
class LineRenderer : public ShapeRenderer {
public:
    std::vector<Vec3> positions;
    /// Otherwise the positions are in the object's own space. Widths are in world units either way.
    bool useWorldSpace = true;
    float startWidth = 1;
    float endWidth = 1;
    Color startColor;
    Color endColor;

    const Mesh* shape(Vec3 viewDirection) override;
    Mat4 shapeToWorld() const override { return Mat4{1}; }

private:
    Vec3 worldPoint(int index) const;

    Mesh ribbon_;
};

} // namespace engine
