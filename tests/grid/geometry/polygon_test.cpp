/*
 * Checks the shape code below the grid: points in contours, bent segments, the joining of loose
 * edges into outlines, and the combining of two polygons. Results are compared by area or by
 * number of points, because neither depends on where an outline starts. The expected areas come
 * from a table, from arithmetic or from the simple clipping in shapes.h, which shares no code with
 * the clipper under test.
 */
#include "grid/geometry/polygon.h"

#include "engine/core/random.h"
#include "grid/geometry/connector.h"
#include "grid/geometry/polygon_clipper.h"
#include "grid/geometry/shapes.h"

#include <gtest/gtest.h>

#include <numbers>

namespace Mosa::Geom {
namespace {

using namespace shapes;

Ring regularRing(Point center, double radius, int corners, double turn = 0) {
    Ring ring;
    for (int i = 0; i < corners; ++i) {
        const double angle = turn + 2 * std::numbers::pi * i / corners;
        ring.push_back(center + Point{std::cos(angle), std::sin(angle)} * radius);
    }
    return ring;
}

std::optional<Polygon> compute(const Ring& subject, PolygonOp operation, const Ring& clipping) {
    return PolygonClipper(Polygon(subject), Polygon(clipping)).Compute(operation);
}

// Measures the first contour only and counts a missing result as 0. Results with several outlines
// must go through compute() instead.
double resultArea(const Ring& subject, PolygonOp operation, const Ring& clipping) {
    const std::optional<Polygon> result = compute(subject, operation, clipping);
    return result ? areaOf(result->contours.at(0).points) : 0;
}

// Leaving out one of two opposite edges gives a point on the line between stacked squares to just
// one of them.
TEST(Contour, HoldsItsBottomEdgeButNotItsTop) {
    const Contour square(box(0, 0, 1, 1));
    EXPECT_TRUE(square.ContainsPoint({0.5, 0}));
    EXPECT_FALSE(square.ContainsPoint({0.5, 1}));
    EXPECT_FALSE(square.ContainsPoint({-0.5, 0.5}));
}

TEST(Segment, BendsInnerEdgesOnceAndLeavesBordersStraight) {
    Segment inner({0, 0}, {3, 0});
    const SegmentList pieces = inner.Subdivide(3, 0.1);
    ASSERT_EQ(pieces.size(), 3u);
    // The side to which the edge bends is not fixed, hence the absolute value.
    EXPECT_NEAR(std::abs(pieces[1]->start.y), 0.1 * std::numbers::sqrt3, 1e-12);
    EXPECT_EQ(pieces[2]->end, inner.end);
    // The first division is kept: later calls return the same pieces whatever they ask for, so
    // both sides of an edge get the same bend.
    EXPECT_EQ(inner.Subdivide(5, 0), pieces);

    Segment border({0, 0}, {3, 0}, true);
    for (const SegmentPtr& piece : border.Subdivide(3, 0.1)) EXPECT_TRUE(piece->border && piece->end.y == 0);
}

TEST(Connector, JoinsShuffledEdgesIntoAnOutlineAndAHole) {
    engine::Random random(1);
    Connector connector;
    for (int round = 0; round < 20; ++round) {
        std::vector<std::pair<Point, Point>> edges;
        for (const Ring& ring : {regularRing({}, 2, 12), box(0, 0, 1, 1)}) {
            for (std::size_t i = 0; i < ring.size(); ++i) {
                // The far end is moved by 1e-9, so edges meet only within a tolerance. Random
                // swaps and places then make sure that neither direction nor order helps the
                // connector.
                std::pair edge{ring[i], ring[(i + 1) % ring.size()].Offset(1e-9, 0)};
                if (random.value() < 0.5f) std::swap(edge.first, edge.second);
                edges.insert(edges.begin() + random.range(0, engine::countOf(edges) + 1), edge);
            }
        }
        connector.Clear();
        for (const auto& [start, end] : edges) connector.Add(start, end);

        const Polygon polygon = connector.ToPolygon().value();
        ASSERT_EQ(polygon.contours.size(), 2u);
        // The outer ring has an area of 12 / 2 x 2 x 2 x sin 30° = 12. The hole winds the other
        // way and so counts as -1.
        EXPECT_NEAR(areaOf(polygon.contours[0].points) + areaOf(polygon.contours[1].points), 12 - 1, 1e-6);
        EXPECT_EQ(connector.ToPolygonFromLargestLineStrip()->contours.at(0).points.size(), 12u);
    }
}

// The two segments close into a chain that encloses nothing. An empty connector gives no polygon
// at all, while this one gives a polygon without contours.
TEST(Connector, MakesNoOutlineOfASegmentAndItsReverse) {
    Connector connector;
    EXPECT_FALSE(connector.ToPolygon());
    connector.Add({0, 0}, {1, 0});
    connector.Add({1, 0}, {0, 0});
    EXPECT_TRUE(connector.ToPolygon().value().contours.empty());
    EXPECT_FALSE(connector.ToPolygonFromLargestLineStrip());
}

TEST(PolygonClipper, HandlesEdgesThatOverlap) {
    // Areas for the square from 0 to 2 and the other box. For the box from (1, 0) to (3, 2) they
    // share 2, so the union is 4 + 4 - 2 = 6 and 2 is left. The last box stands 3e-9 away and must
    // still be joined: apart, the first contour would measure 4, not 8.
    const struct {
        Ring other;
        double united, common, left;
    } cases[] = {
        {box(2, 0, 4, 2), 8, 0, 4},   {box(2, 1, 3, 4), 7, 0, 4},        {box(0.5, 2, 1.5, 3), 5, 0, 4},
        {box(0, 0, 2, 2), 4, 4, 0},   {box(1, 0, 3, 2), 6, 2, 2},        {box(0, 0, 1, 1), 4, 1, 3},
        {box(-1, -1, 3, 0), 8, 0, 4}, {box(2 + 3e-9, 0, 4, 2), 8, 0, 4},
    };
    // Turning brings in rounding, so edges that coincide exactly at angle 0 do so only nearly at
    // the others.
    for (const double angle : {0.0, 0.4, std::numbers::pi / 2, 2.5}) {
        const auto turned = [angle](Ring ring) {
            for (Point& p : ring) p = p * std::cos(angle) + p.perpendicular() * std::sin(angle);
            return ring;
        };
        for (const auto& [other, united, common, left] : cases) {
            SCOPED_TRACE(other[0].ToString() + " to " + other[2].ToString() + " at " + std::to_string(angle));
            const Ring square = turned(box(0, 0, 2, 2));
            EXPECT_NEAR(resultArea(square, PolygonOp::UNION, turned(other)), united, 1e-6);
            EXPECT_NEAR(resultArea(square, PolygonOp::INTERSECTION, turned(other)), common, 1e-6);
            EXPECT_NEAR(resultArea(square, PolygonOp::DIFFERENCE, turned(other)), left, 1e-6);
        }
    }
    // The two corners where the boxes meet stay in the outline, on its straight sides: 4 + 2
    // points.
    EXPECT_EQ(compute(box(0, 0, 1, 1), PolygonOp::UNION, box(1, 0, 2, 1))->contours.at(0).points.size(), 6u);
    EXPECT_NEAR(resultArea(box(0, 0, 2, 2), PolygonOp::XOR, box(0, 0, 1, 1)), 3, 1e-6);
}

TEST(PolygonClipper, AgreesWithHalfPlaneClippingOnConvexShapes) {
    engine::Random random(2);
    for (int round = 0; round < 100; ++round) {
        const Ring a = regularRing({}, 1, 3 + round % 5, random.value());
        // At most about 0.45 from the origin, so even two triangles overlap, and the union is a
        // single outline that resultArea() can measure.
        const Point center{random.range(-0.4f, 0.4f), 0.2};
        const Ring b = regularRing(center, 1.1, 3 + round % 7, random.value());
        Ring common = a;
        for (std::size_t i = 0; i < b.size(); ++i) {
            // The ring runs counter-clockwise, so the reversed edge, turned by a quarter, faces
            // outwards as clipped() expects.
            common = clipped(common, b[i], (b[i] - b[(i + 1) % b.size()]).perpendicular());
        }
        EXPECT_NEAR(resultArea(a, PolygonOp::INTERSECTION, b), areaOf(common), 1e-6);
        EXPECT_NEAR(resultArea(a, PolygonOp::UNION, b), areaOf(a) + areaOf(b) - areaOf(common), 1e-6);
    }
}

TEST(PolygonClipper, AnswersForShapesThatDoNotMeet) {
    const Ring square = box(0, 0, 1, 1);
    EXPECT_EQ(compute(square, PolygonOp::UNION, box(2, 2, 3, 3))->contours.size(), 2u);
    EXPECT_EQ(resultArea(square, PolygonOp::DIFFERENCE, box(2, 2, 3, 3)), 1);
    EXPECT_FALSE(PolygonClipper(Polygon(square), {}).Compute(PolygonOp::INTERSECTION));
}

TEST(PolygonClipper, GivesNoResultWhenTheSweepIsTooLong) {
    // Two rings of 3000 corners that nearly coincide exceed what the sweep will do. The caller
    // gets no result but finds the subject intact.
    PolygonClipper clipper(Polygon(regularRing({}, 1, 3000)), Polygon(regularRing({0, 0.1}, 1, 3000)));
    EXPECT_FALSE(clipper.Compute(PolygonOp::UNION));
    EXPECT_EQ(clipper.subject.contours.at(0).points.size(), 3000u);
}

} // namespace
} // namespace Mosa::Geom
