/// Runs the benchmarks that the other files of this folder register. Speed is judged by ratios within one
/// run, which they report as counters.
///
/// With `--map FILE --scenario FILE` it measures path finding on that map instead (see path_problem.h), and
/// fails if any length is wrong.

#include "path_problem.h"

#include <CLI/CLI.hpp>
#include <benchmark/benchmark.h>

#include <iostream>

int main(int argc, char** argv) try {
    benchmark::Initialize(&argc, argv, [] {
        std::cout << "vell-bench --map FILE --scenario FILE, or:\n";
        benchmark::PrintDefaultHelp();
    });
    CLI::App app;
    std::string map, scenario;
    CLI::Option* mapOption = app.add_option("--map", map);
    mapOption->needs(app.add_option("--scenario", scenario)->needs(mapOption));
    CLI11_PARSE(app, argc, argv);

    if (*mapOption) return bench::comparePathFinders(bench::PathProblem::read(map, scenario)) ? 0 : 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
}
