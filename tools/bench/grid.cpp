/// Generating a million hexagons against ten thousand, and what a cell weighs.

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "grid/cellmosaic.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <ctime>

namespace {

using Mosa::Cellmosaic;

constexpr int kSmallSide = 100;
constexpr int kLargeSide = 1000;
constexpr int kCells = kLargeSide * kLargeSide;

double bytesInUse() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

struct Cost {
    double ticks = 0;
    double bytes = 0;
};

/// Of a million cells in grids of that side. All are kept until the end, so that neither size is spared
/// the cost of memory that has not been touched yet.
Cost generate(int side) {
    Mosa::GridSettings settings;
    settings.gridTopology = Mosa::GRID_TOPOLOGY::Hexagonal;
    settings.rowCount = settings.columnCount = side;
    settings.numTerritories = 0;
    settings.showCells = false;

    engine::Engine engine;
    engine::Object::create("Camera")->add<engine::Camera>();
    malloc_trim(0);
    const double bytesBefore = bytesInUse();
    const std::clock_t start = std::clock();
    for (int made = 0; made < kCells; made += side * side) Cellmosaic::create(settings);
    return {static_cast<double>(std::clock() - start), bytesInUse() - bytesBefore};
}

/// The aim is a ratio of at most 1.5.
void GenerateHexagons(benchmark::State& state) {
    Cost small, large;
    for ([[maybe_unused]] auto iteration : state) {
        small = generate(kSmallSide);
        large = generate(kLargeSide);
    }
    state.counters["large_vs_small"] = large.ticks / small.ticks;
    state.counters["ns_per_cell"] = large.ticks / CLOCKS_PER_SEC * 1e9 / kCells;
    state.counters["bytes_per_cell"] = large.bytes / kCells;
}

BENCHMARK(GenerateHexagons)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
