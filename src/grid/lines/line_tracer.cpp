/*
 * Collects the edges of cells as pairs of grid-local points in `points`. Without a terrain an edge
 * is one flat piece; on one it is sampled along its length and split where the height strays too
 * far. Level edges instead take a single height from their centre.
 */
#include "grid/lines/line_tracer.h"

namespace Mosa {

LineTracer::LineTracer(const GridSettings& settings, Ground ground, Lift lift)
    : settings_(settings), ground_(std::move(ground)), lift_(std::move(lift)) {}

void LineTracer::add(const Geom::Segment& edge) {
    const Vec2 from = GetScaledVector(edge.start);
    const Vec2 to = GetScaledVector(edge.end);
    if (ground_.sample) return SurfaceSegmentForMesh(from, to);
    points.emplace_back(from, 0);
    points.emplace_back(to, 0);
}

void LineTracer::addLevel(const Geom::SegmentList& edges, Vec2 center) {
    // Needs a ground that can be sampled, which `add` does not. One offset for all ends keeps the
    // outline level.
    const Vec3 offset = lift_(center) - Vec3{0, 0, ground_.sample(center)};
    for (const Geom::SegmentPtr& edge : edges) {
        for (const Geom::Point end : {edge->start, edge->end})
            points.push_back(Vec3{GetScaledVector(end), 0} + offset);
    }
}

void LineTracer::SurfaceSegmentForMesh(Vec2 from, Vec2 to) {
    // Two samples to the least distance, or one at the greatest roughness.
    const float meshStep = (2 - settings_.gridRoughness) / static_cast<float>(MIN_VERTEX_DISTANCE);
    // Rounds down; below 2 the loop is skipped and the edge is one piece.
    const int steps = static_cast<int>(glm::distance(from, to) * meshStep);
    Sample pieceStart = sample(from);
    Sample previous = pieceStart;
    for (int step = 1; step < steps; ++step) {
        const Sample here = sample(engine::blend(from, to, static_cast<float>(step) / steps));
        // Measured from the piece's start, so gentle slopes add up. With a limit of 1, heights 0,
        // 0.6 and 1.2 give pieces 0 to 0.6 and 0.6 to 1.2.
        if (std::abs(here.height - pieceStart.height) > ground_.maxRoughness) {
            // Right after a split both are the same sample, and the piece would have no length.
            if (previous.at != pieceStart.at) addPiece(pieceStart, previous);
            addPiece(previous, here);
            pieceStart = here;
        }
        previous = here;
    }
    addPiece(pieceStart, sample(to));
}

Vec2 LineTracer::GetScaledVector(Geom::Point unit) const {
    return unit.vector2() * settings_.gridScale + settings_.gridCenter;
}

void LineTracer::addPiece(Sample from, Sample to) {
    // Up from the terrain is the grid's -z.
    for (const Sample& end : {from, to}) points.push_back(Vec3{end.at, -end.height} + lift_(end.at));
}

} // namespace Mosa
