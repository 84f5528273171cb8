/// The Voronoi diagram of 10,000 sites. Ours is timed up to finished cells, cut to the square;
/// Boost.Polygon's up to its unbounded diagram.

#include "engine/core/random.h"
#include "grid/geometry/voronoi_fortune.h"

#include <benchmark/benchmark.h>
#include <boost/polygon/point_data.hpp>
#include <boost/polygon/voronoi.hpp>

#include <ctime>
#include <vector>

namespace {

using Mosa::Geom::Point;
using Sites = std::vector<Point>;

constexpr int kLatticeSide = 100;
constexpr int kSiteCount = kLatticeSide * kLatticeSide;

Sites randomSites() {
    engine::Random random(1);
    Sites sites(kSiteCount);
    for (Point& site : sites) site = {random.range(-0.49f, 0.49f), random.range(-0.49f, 0.49f)};
    return sites;
}

double spread(int i, int count) {
    return (i + 0.5) / count - 0.5;
}

Sites diagonalSites() {
    Sites sites;
    for (int i = 0; i < kSiteCount; ++i) sites.push_back(Point{1, 1} * spread(i, kSiteCount));
    return sites;
}

Sites latticeSites() {
    Sites sites;
    for (int i = 0; i < kSiteCount; ++i) {
        sites.push_back({spread(i % kLatticeSide, kLatticeSide), spread(i / kLatticeSide, kLatticeSide)});
    }
    return sites;
}

void computeOurs(const Sites& sites) {
    Mosa::Geom::VoronoiFortune voronoi;
    voronoi.AssignData(sites);
    voronoi.DoVoronoi();
    benchmark::DoNotOptimize(voronoi.cells.data());
}

/// Runs the two in turns, so that a busy machine slows both alike, and reports ours over the other.
template <class Other>
void compare(benchmark::State& state, const Sites& sites, const char* ratioName, Other other) {
    double ourTicks = 0;
    double otherTicks = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const std::clock_t start = std::clock();
        computeOurs(sites);
        const std::clock_t middle = std::clock();
        state.PauseTiming();
        other();
        ourTicks += static_cast<double>(middle - start);
        otherTicks += static_cast<double>(std::clock() - middle);
        state.ResumeTiming();
    }
    state.counters[ratioName] = ourTicks / otherTicks;
}

/// The aim is a ratio of at most 1.
void VoronoiOfRandomSites(benchmark::State& state) {
    constexpr double kStepsPerUnit = 1e9;
    const Sites sites = randomSites();
    std::vector<boost::polygon::point_data<int>> whole;
    for (const Point site : sites) {
        whole.emplace_back(static_cast<int>(site.x * kStepsPerUnit),
                           static_cast<int>(site.y * kStepsPerUnit));
    }
    compare(state, sites, "vs_boost", [&] {
        boost::polygon::voronoi_diagram<double> diagram;
        boost::polygon::construct_voronoi(whole.begin(), whole.end(), &diagram);
        benchmark::DoNotOptimize(diagram.num_edges());
    });
}

/// The aim is a ratio of at most 3.
void VoronoiOfRegularSites(benchmark::State& state, Sites (*makeSites)()) {
    const Sites random = randomSites();
    compare(state, makeSites(), "vs_random", [&] { computeOurs(random); });
}

BENCHMARK(VoronoiOfRandomSites)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(VoronoiOfRegularSites, diagonal, diagonalSites)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(VoronoiOfRegularSites, lattice, latticeSites)->Unit(benchmark::kMillisecond);

} // namespace
