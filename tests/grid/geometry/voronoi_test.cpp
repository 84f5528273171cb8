/*
 * Checks Voronoi diagrams of the square from -0.5 to 0.5 against a slower construction that shares
 * none of their steps, then the byte form they are stored in and the irregular layout built from
 * them. Neighbouring cells hold the same segment objects, and the tests of borders and of stored
 * bytes both depend on that identity. Layout tests that need repeatable random cells reseed the
 * engine's global generator first.
 */
#include "grid/geometry/voronoi_fortune.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "grid/geometry/shapes.h"
#include "grid/geometry/voronoi_bake.h"
#include "grid/irregular_layout.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <map>
#include <numbers>
#include <string>

namespace Mosa::Geom {
namespace {

using namespace shapes;
using Sites = std::vector<Point>;
using Bytes = std::vector<std::uint8_t>;

// The sites must be assigned before the diagram is computed. Cell i belongs to site i, an order
// that the comparisons below rely on.
std::vector<VoronoiCell> diagramOf(const Sites& sites) {
    VoronoiFortune voronoi;
    voronoi.AssignData(sites);
    voronoi.DoVoronoi();
    return std::move(voronoi.cells);
}

// The default range keeps sites inside the square, while a range of 1 puts about three quarters of
// them outside. Braces evaluate from left to right, so x is drawn before y and a seed gives the
// same sites each time.
Sites randomSites(int count, int seed, float range = 0.49f) {
    engine::Random random(seed);
    Sites sites(count);
    for (Point& site : sites) site = {random.range(-range, range), random.range(-range, range)};
    return sites;
}

template <class Place>
Sites placedSites(int count, Place place) {
    Sites sites;
    for (int i = 0; i < count; ++i) sites.push_back(place(i));
    return sites;
}

// Centres the lattice on the origin. With side 2 the middle is 0.5, so a spacing of 0.5 puts sites
// at -0.25 and 0.25. The integer division i / side picks the row.
Sites lattice(int side, Point across, Point up) {
    const double middle = (side - 1) / 2.0;
    return placedSites(side * side,
                       [&](int i) { return across * (i % side - middle) + up * (i / side - middle); });
}

// Cuts the square along the bisector towards every other site and keeps the part nearer to this
// one. What is left may be empty for a site outside the square. Equal sites are skipped because
// they have no bisector, so duplicates have to be nudged apart before they come here.
Ring regionByClipping(const Sites& sites, Point site) {
    Ring region = box(-0.5, -0.5, 0.5, 0.5);
    for (const Point other : sites) {
        if (other != site) region = clipped(region, (site + other) / 2, (other - site).normalized());
    }
    return region;
}

// An edge counts only if both its ends lie on the bisector; an edge that merely touches it at one
// end adds nothing.
double lengthOnBisector(const Ring& region, Point site, Point other) {
    const auto isOn = [&](Point p) {
        return std::abs(dot(p - (site + other) / 2, (other - site).normalized())) < 1e-11;
    };
    double length = 0;
    for (std::size_t i = 0; i < region.size(); ++i) {
        const Point next = region[(i + 1) % region.size()];
        if (isOn(region[i]) && isOn(next)) length += Point::Distance(region[i], next);
    }
    return length;
}

// Counts segments that both cells hold as the same object. Two separate segments with equal ends
// would add nothing.
double sharedLength(const VoronoiCell& a, const VoronoiCell& b) {
    double length = 0;
    for (const SegmentPtr& segment : a.segments) {
        if (engine::contains(b.segments, segment)) length += segment->magnitude();
    }
    return length;
}

/// Compares the diagram of `given` with plain clipping about `placed`: the same sites, with duplicates
/// nudged.
void expectTrueDiagram(const Sites& given, const Sites& placed) {
    const std::vector<VoronoiCell> cells = diagramOf(given);
    double borderLength = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Ring region = regionByClipping(placed, placed[i]);
        // A cell without area may give no polygon; the empty ring then stands for an area of 0.
        const std::optional<Polygon> polygon = cells[i].GetPolygon(1, 0);
        const Ring ring = polygon ? polygon->contours.at(0).points : Ring{};
        ASSERT_NEAR(areaOf(ring), areaOf(region), 1e-7) << "cell " << i;
        // As many corners as segments means that the segments close into one ring with none left
        // over.
        ASSERT_EQ(ring.size(), cells[i].segments.size()) << "cell " << i << " does not close";
        for (const SegmentPtr& segment : cells[i].segments)
            borderLength += segment->border * segment->magnitude();
        // Visits each pair once. A cell can have no segments although its bisector runs along a
        // side of the square: sites at (0.75, 0.25) and (0.25, 0.25) have theirs at x = 0.5. The
        // outer cell is then empty and shares nothing, however long the edge on that bisector is.
        for (std::size_t j = 0; j < i && areaOf(region) > 0; ++j) {
            const double shared = sharedLength(cells[i], cells[j]);
            const double expected =
                cells[j].segments.empty() ? 0 : lengthOnBisector(region, placed[i], placed[j]);
            ASSERT_NEAR(shared, expected, 1e-5) << "cells " << i << " and " << j;
            // An edge shorter than the precision must be gone altogether, not kept as a tiny
            // leftover.
            ASSERT_FALSE(shared > 0 && shared < Point::PRECISION) << "cells " << i << " and " << j;
        }
    }
    // The border segments of all cells together make up the outline of the square, four sides of
    // length 1.
    EXPECT_NEAR(borderLength, 4, 1e-6);
}

TEST(Voronoi, EqualsHalfPlaneClipping) {
    // Many of these place more than three cells around one vertex, or a vertex exactly on the
    // square's edge. The 24 sites on the circle have all their bisectors meeting at the origin.
    // For (-0.4, -0.3) and (-0.2, 0.1) the bisector passes through the corner (0.5, -0.5). The
    // lattice off by rounding misses such coincidences by about 3e-14.
    const std::map<std::string, Sites> cases{
        {"one", {{0.1, 0.2}}},
        {"quarters", lattice(2, {0.5, 0}, {0, 0.5})},
        {"bisector through a corner", {{-0.4, -0.3}, {-0.2, 0.1}}},
        {"bisector through two corners", {{-0.2, 0.2}, {0.2, -0.2}}},
        {"bisector along a side", {{0.4, 0}, {0.6, 0}, {0, 0.3}}},
        {"bisectors along two sides", {{0.75, 0.25}, {0.25, 0.25}, {0.25, -0.25}, {0.25, -0.75}, {-0.25, 0}}},
        {"vertex on a side", {{0.2, 0.4}, {0, 0}, {0.2, -0.4}}},
        {"random", randomSites(150, 1)},
        {"partly outside", randomSites(60, 2, 1)},
        {"square lattice", lattice(9, {0.1, 0}, {0, 0.1})},
        {"lattice up to the border", lattice(7, {1.0 / 6, 0}, {0, 1.0 / 6})},
        {"turned lattice", lattice(8, {0.06, 0.03}, {-0.03, 0.06})},
        {"lattice off by rounding", lattice(8, {0.1, 3e-14}, {-3e-14, 0.1})},
        {"hexagonal lattice", lattice(7, {0.1, 0}, {0.05, 0.05 * std::numbers::sqrt3})},
        {"row", placedSites(9, [](int i) { return Point{0.1 * i - 0.4, 0.1}; })},
        {"column", placedSites(9, [](int i) { return Point{0.1, 0.4 - 0.1 * i}; })},
        {"slope", placedSites(40, [](int i) { return Point{0.023 * i - 0.45, 0.3 - 0.017 * i}; })},
        {"circle", placedSites(24,
                               [](int i) {
                                   return Point{std::cos(i * std::numbers::pi / 12),
                                                std::sin(i * std::numbers::pi / 12)} *
                                          0.3;
                               })},
    };
    for (const auto& [name, sites] : cases) {
        // A failed ASSERT leaves only the helper, so the remaining cases still run and the trace
        // tells which one failed.
        SCOPED_TRACE(name);
        expectTrueDiagram(sites, sites);
    }
}

TEST(Voronoi, GivesEveryDuplicateACell) {
    // Each further copy of a site is treated as if it lay another 2e-8 along x, so three equal
    // sites still get three cells.
    expectTrueDiagram({{0, 0}, {0, 0}, {0, 0}}, {{0, 0}, {2e-8, 0}, {4e-8, 0}});

    for (const Sites& distinct : {randomSites(25, 3), lattice(5, {0.125, 0}, {0, 0.125})}) {
        Sites given = distinct;
        Sites placed = distinct;
        for (std::size_t i = 0; i < distinct.size(); i += 2) {
            for (const double nudge : {2e-8, 4e-8}) {
                given.push_back(distinct[i]);
                // Copies move towards the middle of the square: to the left for a positive x,
                // otherwise to the right.
                placed.push_back(distinct[i].Offset(distinct[i].x > 0 ? -nudge : nudge, 0));
            }
        }
        expectTrueDiagram(given, placed);
        // The nudge serves only the computation; the cell still reports the site as it was given.
        EXPECT_EQ(diagramOf(given).back().center, given.back());
    }
}

TEST(VoronoiBake, KeepsEdgesAndWhoSharesThem) {
    const std::vector<VoronoiCell> cells = diagramOf(randomSites(20, 4));
    cells[3].segments[0]->deleted = true;
    const Bytes bytes = VoronoiSerializeData(cells);
    const std::vector<VoronoiCell> read = VoronoiDeserializeData(bytes).value();

    // Equal bytes would not reveal something left out in both bakes, so centroids and shared
    // lengths are compared as well, exactly and without tolerance.
    EXPECT_EQ(VoronoiSerializeData(read), bytes);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(read.at(i).centroid(), cells[i].centroid());
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_EQ(sharedLength(read[i], read[j]), sharedLength(cells[i], cells[j]));
    }
}

// Overwrites a copy from the given offset and grows it where needed. The type of the value sets
// the width, so 1 writes four bytes and 0.2 writes eight. Copying by memcpy allows offsets that
// are not aligned, such as 42.
template <class Number>
Bytes with(Bytes bytes, std::size_t offset, Number value) {
    bytes.resize(std::max(bytes.size(), offset + sizeof value));
    std::memcpy(&bytes[offset], &value, sizeof value);
    return bytes;
}

TEST(VoronoiBake, NumbersReferencesByEntryAndRejectsFaults) {
    const SegmentPtr a = makeSegment({0, 0}, {0.25, 0}, true);
    const SegmentPtr b = makeSegment({0, 0}, {0, 0.25});
    // The cell count, the site and the entry count take 4 + 16 + 2 = 22 bytes. The first entry of
    // a segment takes 38 bytes and a repeat 4, which makes 22 + 2 * (38 + 4) = 106.
    const Bytes sound = VoronoiSerializeData(std::vector<VoronoiCell>{{{0.1, 0.2}, {a, a, b, b}}});
    ASSERT_EQ(sound.size(), 106u);
    // Writing these values must change nothing, which pins their offsets: the cell count at 0, the
    // site's y at 12, the end x of the first segment at 42. The last entry at 102 holds 2, the
    // index of the entry where its segment first appears. Byte 58 is the border flag.
    EXPECT_EQ(with(with(with(with(sound, 0, 1), 12, 0.2), 42, 0.25), 102, 2), sound);
    EXPECT_EQ(sound[58], 1);
    ASSERT_TRUE(VoronoiDeserializeData(sound));

    // Apart from the four-byte one, each case spoils a single thing in bytes that were just read
    // successfully, so the refusal comes from that change. Entry 3 may refer only to an earlier
    // entry, not to 3.
    const std::map<std::string, Bytes> faults{
        {"no cells", Bytes(4)},
        {"negative cell count", with(sound, 0, -1)},
        {"huge cell count", with(sound, 0, std::numeric_limits<int>::max())},
        {"site not a number", with(sound, 4, std::numeric_limits<double>::quiet_NaN())},
        {"negative entry count", with(sound, 20, std::int16_t{-4})},
        {"edge outside the square", with(sound, 42, 0.6)},
        {"reference to itself", with(sound, 102, 3)},
        {"cut short", Bytes(sound.begin(), sound.end() - 1)},
        {"too long", with(sound, sound.size(), '\0')},
    };
    for (const auto& [name, bytes] : faults) EXPECT_FALSE(VoronoiDeserializeData(bytes)) << name;
}

// Reseeds before creating, so equal settings and seeds must give equal outlines. It also checks
// that cells are numbered from 0 in order and have one segment per corner.
std::vector<Ring> outlinesOf(IrregularLayout& layout, const IrregularLayout::Settings& settings,
                             int seed = 5) {
    engine::rng().reseed(seed);
    std::vector<Ring> outlines;
    for (const auto& cell : layout.createCells(settings)) {
        EXPECT_EQ(cell->index, engine::countOf(outlines));
        outlines.push_back(cell->region.polygon.contours.at(0).points);
        EXPECT_EQ(cell->region.segments.size(), outlines.back().size());
    }
    return outlines;
}

TEST(IrregularLayout, CurvedCellsFillTheSquareAndRepeatWithTheSeed) {
    IrregularLayout layout;
    // This site is so far out that its cell has no part in the square, which is why 30 requested
    // cells yield 29.
    const std::vector<engine::Vec2> farOutside{{9, 9}};
    const IrregularLayout::Settings settings{.numCells = 30, .curvature = 0.05f, .sites = farOutside};
    const std::vector<Ring> outlines = outlinesOf(layout, settings);
    double area = 0;
    for (const Ring& outline : outlines) area += areaOf(outline);
    EXPECT_EQ(outlines.size(), 29u);
    // A curved edge belongs to both its neighbours, so what one gains the other loses and the sum
    // stays 1.
    EXPECT_NEAR(area, 1, 1e-9);
    EXPECT_EQ(outlinesOf(layout, settings), outlines);
    EXPECT_NE(outlinesOf(layout, settings, 6), outlines);
}

TEST(IrregularLayout, RelaxationMovesSitesHalfwayBetweenRounds) {
    // The cell of a single site is the whole square, with its centroid at the origin. Three rounds
    // have two moves between them, each halving the distance: 0.4, 0.2, 0.1, a quarter of the
    // start.
    const std::vector<engine::Vec2> site{{0.4f, -0.2f}};
    const CellList cells = IrregularLayout().createCells({.numCells = 1, .relaxation = 3, .sites = site});
    EXPECT_EQ(cells.at(0)->center, site[0] / 4.0f);
}

TEST(IrregularLayout, PrefersABakeUnlessItIsBroken) {
    IrregularLayout layout;
    EXPECT_TRUE(layout.bake().empty());
    const std::vector<Ring> outlines = outlinesOf(layout, {.numCells = 12, .relaxation = 2});
    Bytes bake = layout.bake();
    // The bake overrides both the other cell count and the other seed. Once it is a byte short it
    // is ignored, and the 5 requested cells are created instead.
    EXPECT_EQ(outlinesOf(layout, {.numCells = 5, .bake = bake}, 6), outlines);
    bake.pop_back();
    EXPECT_EQ(outlinesOf(layout, {.numCells = 5, .bake = bake}).size(), 5u);
}

TEST(IrregularLayout, PassesOverSitesThatAreNotNumbersWithOneWarning) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // Usable sites stand at the even positions, so cell i gets sites[2 * i]. They supply four of
    // the five cells; the fifth has to be placed by the layout.
    const std::vector<engine::Vec2> sites{{-0.3f, -0.3f}, {kNaN, 0.1f},    {0.3f, -0.3f}, {0.2f, kInfinity},
                                          {-0.3f, 0.3f},  {-kInfinity, 0}, {0.3f, 0.3f}};
    std::vector<std::string> warnings;
    engine::setLogListener([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
    });
    engine::rng().reseed(5);
    const CellList cells = IrregularLayout().createCells({.numCells = 5, .sites = sites});
    // The listener refers to the local warnings, so it is removed before the ASSERT below can
    // leave the function.
    engine::setLogListener({});

    ASSERT_EQ(cells.size(), 5u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(cells[i]->center, sites[2 * i]);
    EXPECT_EQ(warnings.size(), 1u);
}

} // namespace
} // namespace Mosa::Geom
