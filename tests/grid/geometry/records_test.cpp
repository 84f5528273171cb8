/*
 * Checks the small records and helpers that the grid is built from, without creating a grid.
 * Regions are made from bare points and asked about containment, overlap and centre. The remaining
 * tests cover per-side cell data and the edge cases of rounding and text handling.
 */
#include "grid/cell.h"
#include "grid/fast_math.h"
#include "grid/misc.h"
#include "grid/region_surface.h"
#include "grid/territory.h"

#include <gtest/gtest.h>

#include <limits>

namespace Mosa {
namespace {

using engine::Vec2;

std::unique_ptr<Region> regionOf(std::vector<Vec2> points, bool isBox = false) {
    auto region = std::make_unique<Region>(nullptr, isBox);
    region->SetPoints(std::move(points));
    return region;
}

std::unique_ptr<Region> square(Vec2 min, float side, bool isBox = false) {
    return regionOf({min, min + Vec2{side, 0}, min + side, min + Vec2{0, side}}, isBox);
}

TEST(Cell, StaysHiddenByRulesAndKeepsItsSidesApart) {
    Cell cell;
    cell.visibleByRules = false;
    cell.setVisible(true);
    EXPECT_FALSE(cell.region.entity->visible());

    cell.SetSideCrossCost(CELL_SIDE::Top, 5);
    // Right and Left are both set and then Left is cleared, so a slip that touches other sides
    // shows up in the loop.
    for (const CELL_SIDE side : {CELL_SIDE::Right, CELL_SIDE::Left}) cell.SetSideBlocksLOS(side, true);
    cell.SetSideBlocksLOS(CELL_SIDE::Left, false);
    for (int i = 0; i < kCellSideCount; ++i) {
        const auto side = static_cast<CELL_SIDE>(i);
        EXPECT_EQ(cell.GetSideCrossCost(side), side == CELL_SIDE::Top ? 5 : 0);
        EXPECT_EQ(cell.GetSideBlocksLOS(side), side == CELL_SIDE::Right);
    }
}

TEST(Region, TellsWhatItHoldsAndMeets) {
    const auto outline = square({0, 0}, 4);
    EXPECT_TRUE(outline->Contains(2, 0));
    EXPECT_FALSE(outline->Contains(2, 4));
    // A box counts its limits as inside, so it holds a region of its own size, although the plain
    // outline above leaves out its top edge.
    EXPECT_TRUE(square({0, 0}, 4, true)->ContainsRegion(*outline));
    EXPECT_TRUE(outline->ContainsRegion(*square({1, 1}, 2)));
    EXPECT_FALSE(outline->ContainsRegion(*square({3, 3}, 2)));

    EXPECT_TRUE(outline->Intersects(*square({3, 3}, 2)));
    // No edges cross here, as one square lies wholly inside the other; that still counts as
    // meeting.
    EXPECT_TRUE(square({1, 1}, 1)->Intersects(*outline));
    // The bounds overlap, but the long side of the triangle runs along x + y = 4 and the nearest
    // corner of the square is (3, 3).
    EXPECT_FALSE(regionOf({{0, 0}, {4, 0}, {0, 4}})->Intersects(*square({3, 3}, 2)));
}

TEST(Region, CentroidFollowsThePointsAndSurvivesSmallness) {
    const auto region = regionOf({{0, 0}, {3, 0}, {0, 3}});
    EXPECT_EQ(region->centroid(), Vec2(1, 1));
    // New points must replace the centre worked out before. With an area of only 1e-6, rounding
    // far from the origin could easily swamp the result, 0.49 + 0.0005.
    region->SetPoints(square({0.49f, 0.49f}, 0.001f)->points);
    EXPECT_NEAR(region->centroid().x, 0.4905f, 1e-6f);
    // Points on one line enclose no area to divide by, and the answer is then (0, 0).
    region->SetPoints({{0, 0}, {1, 1}, {2, 2}});
    EXPECT_EQ(region->centroid(), Vec2(0, 0));
}

TEST(Region, CloneSharesEdgesAndCopiesTheLook) {
    const auto region = square({0, 0}, 1);
    region->segments.push_back(Geom::makeSegment({0, 0}, {1, 0}));
    region->surface().customTextureRotation = 90;
    const auto clone = region->Clone();
    // Clearing the original must not reach the clone, which owns its look but holds the same
    // edges.
    region->ClearCustomMaterial();
    EXPECT_EQ(clone->segments, region->segments);
    EXPECT_EQ(clone->surface().customTextureRotation, 90);
}

TEST(GridUtilities, RoundHalvesUpAndStayInTheTable) {
    EXPECT_EQ(FastMath::RoundToInt(2.5), 3);
    EXPECT_EQ(FastMath::RoundToInt(-2.5), -2);
    EXPECT_EQ(FastMath::Round(1.23456789, 6), 1.234568);
    // A negative number of digits works like 0, and one beyond the table leaves the value alone.
    EXPECT_EQ(FastMath::Round(1.6, -1), 2);
    EXPECT_EQ(FastMath::Round(0.25, 99), 0.25);
}

TEST(GridUtilities, TakeAnyText) {
    // Characters are not checked. In "1.5" the dot counts as 46 - 48 = -2, so the value goes 1, 10
    // - 2 = 8, 80 + 5 = 85. Too large a number wraps around.
    const std::pair<const char*, int> numbers[] = {
        {"-42", -42}, {"007", 7},  {"-", 0},
        {"", 0},      {"1.5", 85}, {"2147483648", std::numeric_limits<int>::min()}};
    for (const auto& [text, value] : numbers) EXPECT_EQ(Misc::FastConvertToInt(text), value) << text;

    EXPECT_EQ(StringExtensions::Truncate("grid", 10), "grid");
    EXPECT_EQ(StringExtensions::Truncate("grid", -1), "");
    // The length counts characters, not bytes; each of these takes three bytes in UTF-8.
    EXPECT_EQ(StringExtensions::Truncate("网格线", 2), "网格");
}

} // namespace
} // namespace Mosa
