#pragma once

#include "grid/geometry/segment.h"
#include "grid/grid_settings.h"
#include "grid/lines/line_mesh.h"
#include "grid/surface_outline.h"

#include <functional>

namespace Mosa {

/// Collects the line pieces that draw edges, flat or along a terrain.
class LineTracer {
public:
    /// Moves a grid-local point of the plane off the ground: by an offset that it answers.
    using Lift = std::function<Vec3(Vec2)>;

    /// `lift` is only needed along with a ground.
    LineTracer(const GridSettings& settings, Ground ground, Lift lift);

    /// Breaks the edge wherever the ground has risen or fallen by more than its roughness allows.
    void add(const Geom::Segment& edge);
    /// Level with the ground under the grid-local point `center`.
    void addLevel(const Geom::SegmentList& edges, Vec2 center);

    LinePoints points;

private:
    struct Sample {
        Vec2 at;
        float height;
    };

    void SurfaceSegmentForMesh(Vec2 from, Vec2 to);
    Vec2 GetScaledVector(Geom::Point unit) const;
    Sample sample(Vec2 at) const { return {at, ground_.sample(at)}; }
    void addPiece(Sample from, Sample to);

    const GridSettings& settings_;
    Ground ground_;
    Lift lift_;
};

} // namespace Mosa
