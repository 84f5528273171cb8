/*
 * Follows a region's ring of segments until it becomes a triangulated surface. The first test
 * feeds polygons straight to the triangulation and measures the area it covers. The others build
 * regions inside one shared territory, ask for their polygon, then cut holes into it or add
 * interior points. Outline points come back shifted by about two units on both axes, so
 * expectations either undo that shift or include it.
 */
#include "grid/surface_outline.h"

#include "grid/geometry/shapes.h"
#include "grid/surface_interior.h"
#include "grid/territory.h"

#include <gtest/gtest.h>

#include <numbers>

namespace Mosa {
namespace {

using namespace shapes;
using Geom::Point;
using Geom::TriangulationPolygon;

Geom::TriangulationRing level(const Ring& ring) {
    Geom::TriangulationRing points;
    for (const Point p : ring) points.push_back({p});
    return points;
}

// Sums triangle by triangle, so a gap shows as a shortfall and a triangle laid over a hole as a
// surplus. The at() calls throw if an index points past the points.
double coveredArea(const TriangulationPolygon& polygon) {
    const auto [points, indices] = triangulate(polygon);
    double area = 0;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        area += areaOf(Ring{points.at(indices[i]), points.at(indices[i + 1]), points.at(indices[i + 2])});
    }
    return area;
}

TEST(Triangulation, CoversTheOutlineLessItsHoles) {
    const auto square = level(box(0, 0, 4, 4));
    // The square has area 16. The overlapping holes measure 2 and 1.5 and share 0.5, so their
    // union of 3 leaves 13. The hole across the outline is 2 by 1 but only half of it lies inside,
    // so 15 is left. The concave ring is the square less a notch of 4 * 3 / 2 = 6.
    const struct {
        const char* name;
        TriangulationPolygon polygon;
        double area;
    } cases[] = {
        {"concave, clockwise", {level({{0, 0}, {0, 4}, {2, 1}, {4, 4}, {4, 0}})}, 10},
        {"repeated point", {level({{0, 0}, {4, 0}, {4, 0}, {0, 4}})}, 8},
        {"crossing itself", {level({{0, 0}, {4, 4}, {4, 0}, {0, 4}})}, 8},
        {"no area", {level({{0, 0}, {1, 1}, {2, 2}})}, 0},
        {"nothing", {}, 0},
        {"overlapping holes", {square, {level(box(1, 1, 2, 3)), level(box(1.5, 2, 3, 3))}}, 13},
        {"hole on the outline", {square, {level(box(0, 1, 1, 2))}}, 15},
        {"hole across the outline", {square, {level(box(3, 1, 5, 2))}}, 15},
        {"points in, out and in a hole",
         {square, {level(box(1, 1, 2, 2))}, level({{3, 3}, {9, 9}, {1.5, 1.5}})},
         15},
    };
    for (const auto& [name, polygon, area] : cases) EXPECT_NEAR(coveredArea(polygon), area, 1e-9) << name;

    // One interior point splits the square into four triangles, hence 12 indices. Only that point
    // has x = 2, so it alone may carry the height 7.
    const Geom::Triangulation tent = Geom::triangulate({square, {}, {{{2, 2}, 7}}});
    EXPECT_EQ(tent.indices.size(), 12u);
    for (const auto& p : tent.points) EXPECT_EQ(p.z, p.x == 2 ? 7 : 0);
}

class SurfaceOutline : public testing::Test {
protected:
    // The territory owns each region through a unique_ptr, so references and raw pointers stay
    // valid while more regions are added. The modulo closes the ring, and an empty ring gives a
    // region without segments.
    Region& regionOf(const Ring& ring) {
        Region& region = *owner.regions.emplace_back(std::make_unique<Region>(&owner));
        for (std::size_t i = 0; i < ring.size(); ++i) {
            region.segments.push_back(Geom::makeSegment(ring[i], ring[(i + 1) % ring.size()]));
            region.points.push_back(ring[i].vector2());
        }
        region.UpdateBounds();
        return region;
    }

    // Point i is expected at its place plus 2 + 1e-6 * i on both axes, so point 3 is moved by
    // 2.000003. The tolerance of 1e-7 is finer than that step. Neither the starting point nor the
    // direction of the ring is compared.
    void expectOutline(const Ring& ring, const OutlineSettings& settings, const Ring& expected) {
        const auto outline = GetPolygon(regionOf(ring), settings).value().outline;
        ASSERT_EQ(outline.size(), expected.size());
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Point local = outline[i] - Point{1, 1} * (2 + 1e-6 * static_cast<double>(i));
            EXPECT_TRUE(std::ranges::any_of(expected, [&](Point p) {
                return Point::Distance(p, local) < 1e-7;
            })) << local.ToString();
        }
    }

    Territory owner;
};

TEST_F(SurfaceOutline, IsScaledShiftedAndCleaned) {
    expectOutline(box(0, 0, 1, 1), {.gridScale = {2, 3}, .gridCenter = {1, 0}}, box(1, 0, 3, 3));
    // The point at 0.9999 is dropped because it nearly coincides with the corner beside it. The
    // sliver below loses its area the same way and yields no polygon.
    expectOutline({{0, 0}, {1, 0}, {1, 1}, {0.9999, 1}, {0, 1}}, {}, box(0, 0, 1, 1));
    EXPECT_FALSE(GetPolygon(regionOf(box(0, 0, 1, 0.0001)), {}));
    EXPECT_FALSE(GetPolygon(regionOf({}), {}));
}

TEST_F(SurfaceOutline, PaddingMovesOutwardsEvenWhereAPointGivesNoDirection) {
    // A padding of 10 moves a corner by 0.1. Along a diagonal that is d on each axis; along the
    // direction (2, 1) it is 2e and e.
    const double d = 0.1 / std::numbers::sqrt2;
    const double e = 0.1 / std::sqrt(5);
    for (const auto style :
         {PaddingStyle::Radial, PaddingStyle::BoxTerritory, PaddingStyle::HexagonalTerritory}) {
        expectOutline(box(0, 0, 2, 2), {.padding = 10, .paddingStyle = style}, box(-d, -d, 2 + d, 2 + d));
    }
    // The point (1, 1) is the centre of the ring's bounds, so it has no outward direction and
    // stays where it is.
    expectOutline({{0, 0}, {2, 0}, {2, 2}, {1, 1}}, {.padding = 10},
                  {{-d, -d}, {2 + d, -d}, {2 + d, 2 + d}, {1, 1}});
    // The corner (2, 0) moves away from (1, 0.5), the middle of its neighbours, which gives (2e,
    // -e). The point (2, 1) is itself the middle of its neighbours, so it goes straight out to
    // 2.1.
    expectOutline({{0, 0}, {2, 0}, {2, 1}, {2, 2}, {0, 2}},
                  {.padding = 10, .paddingStyle = PaddingStyle::HexagonalTerritory},
                  {{-d, -d}, {2 + 2 * e, -e}, {2.1, 1}, {2 + 2 * e, 2 + e}, {-d, 2 + d}});
}

TEST_F(SurfaceOutline, IsCutOnlyWhereTheGroundChanges) {
    // The height steps from 1 to 3 at x = 0.051. Each of the two sides crossing it gains a point
    // on either side of the step: 4 + 2 * 2 = 8. The height function sees unshifted coordinates,
    // whereas the outline is tested against 2.051.
    const OutlineSettings cliff{.ground = {[](engine::Vec2 p) { return p.x > 0.051f ? 3.0f : 1.0f; }, 0.5f}};
    Region& region = regionOf(box(0, 0, 0.1, 0.1));
    const auto outline = GetPolygon(region, cliff).value().outline;
    EXPECT_EQ(outline.size(), 8u);
    for (const auto& p : outline) EXPECT_EQ(p.z, p.x > 2.051 ? 3 : 1);

    // A flat region takes one height for all its points, read at the territory's centre. There x =
    // 0.09 lies beyond the step, so the height is 3 and no side is cut.
    region.isFlat = true;
    owner.scaledCenter = {0.09f, 0};
    const auto flat = GetPolygon(region, cliff).value().outline;
    EXPECT_EQ(flat.size(), 4u);
    for (const auto& p : flat) EXPECT_EQ(p.z, 3);
}

TEST_F(SurfaceOutline, InnerTerritoriesThatTouchMakeOneHole) {
    Region& outer = regionOf(box(0, 0, 10, 10));
    TriangulationPolygon polygon = GetPolygon(outer, {}).value();
    // Neither the outer region itself nor a box reaching past its edge counts as lying inside, so
    // no hole is made.
    std::vector<Region*> regions{&outer, &regionOf(box(9, 9, 11, 11))};
    EXPECT_FALSE(SubstractInsideTerritories(outer, regions, {}, polygon));

    // The first and last boxes touch along x = 2 and merge into one hole of slightly more than 1 +
    // 6 = 7. The box between them in the list stays separate. Holes come out a little larger than
    // their boxes, by 1.01 * 0.999 a side for the separate one.
    for (const Ring& ring : {box(1, 1, 2, 2), box(6, 6, 8, 8), box(2, 1, 4, 4)})
        regions.push_back(&regionOf(ring));
    ASSERT_TRUE(SubstractInsideTerritories(outer, regions, {}, polygon));
    ASSERT_EQ(polygon.holes.size(), 2u);
    EXPECT_NEAR(areaOf(polygon.holes[0]), 7.11, 0.01);
    EXPECT_NEAR(areaOf(polygon.holes[1]), std::pow(2 * 1.01 * 0.999, 2), 1e-4);
    EXPECT_NEAR(coveredArea(polygon), 100 - 7.11 - 4.07, 0.02);
}

TEST_F(SurfaceOutline, InteriorPointsCrowdOnRoughGroundUpToALimit) {
    const Region& region = regionOf(box(-0.5, -0.5, 0.5, 0.5));
    const Ground slope{[](engine::Vec2 p) { return p.x; }, 9};
    const auto scatter = [&](const std::vector<float>& steps, int resolution) {
        TriangulationPolygon polygon = GetPolygon(region, {}).value();
        addInteriorPoints(polygon, region.rect2D, {steps, 2, 1, resolution}, slope);
        return polygon.steinerPoints;
    };

    // The steps apply to the left and right halves. A step of 1/32 gives 16 columns of 31 rows,
    // and 1/8 gives 4 columns of 7.
    const auto points = scatter({1.0f / 32, 1.0f / 8}, 64);
    const auto onLeft = std::ranges::count_if(points, [](const auto& p) { return p.x < 2; });
    EXPECT_EQ(onLeft, 16 * 31);
    EXPECT_EQ(std::ssize(points) - onLeft, 4 * 7);
    for (const auto& p : points) EXPECT_NEAR(p.z, p.x - 2 + 1.0 / 64, 1e-6);

    // A step of 0 would never advance, so the resolution has to bound the number of points.
    EXPECT_NEAR(engine::countOf(scatter({0, 0}, 512)), 80'256, 256);
    EXPECT_TRUE(scatter({}, 64).empty());
}

} // namespace
} // namespace Mosa
