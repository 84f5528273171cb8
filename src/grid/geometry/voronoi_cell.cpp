/*
 * Works out a cell's centroid, outline and polygon from its edges on each call; the polygon is
 * joined from the outline, so deleted edges are missing from all three.
 */
#include "grid/geometry/voronoi_cell.h"

#include "grid/geometry/connector.h"

namespace Mosa::Geom {

Point VoronoiCell::centroid() const {
    Point sum;
    int ends = 0;
    for (const SegmentPtr& segment : segments) {
        if (segment->deleted) continue;
        // In a closed outline each corner ends two edges and counts twice, which leaves the mean
        // unchanged: corners (0, 0), (0.3, 0), (0, 0.3) give (0.6, 0.6) / 6 = (0.1, 0.1).
        sum = sum + segment->start + segment->end;
        ends += 2;
    }
    return ends > 0 ? sum / ends : Point::zero;
}

SegmentList VoronoiCell::outline(int divisions, float curvature) const {
    SegmentList edges;
    edges.reserve(segments.size());
    for (const SegmentPtr& segment : segments) {
        if (segment->deleted) continue;
        if (divisions < 2) {
            edges.push_back(segment);
        } else {
            const SegmentList& pieces = segment->Subdivide(divisions, curvature);
            edges.insert(edges.end(), pieces.begin(), pieces.end());
        }
    }
    return edges;
}

std::optional<Polygon> VoronoiCell::GetPolygon(int divisions, float curvature) const {
    Connector connector;
    connector.AddRange(outline(divisions, curvature));
    return connector.ToPolygonFromLargestLineStrip();
}

} // namespace Mosa::Geom
