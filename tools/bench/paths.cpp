/// `Cellmosaic::FindPath` against Boost.Graph's `astar_search`, with the same heuristic on the same queries.

#include "allocations.h"
#include "path_problem.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "grid/cellmosaic.h"

#include <benchmark/benchmark.h>
#include <boost/graph/astar_search.hpp>
#include <boost/graph/compressed_sparse_row_graph.hpp>
#include <fmt/core.h>

#include <ctime>
#include <numbers>

namespace bench {
namespace {

using engine::Vec2i;
using Mosa::Cellmosaic;
using Query = PathProblem::Query;

// The price of a diagonal step for both finders, in a unit where a straight step costs 1.
constexpr float kDiagonal = std::numbers::sqrt2_v<float>;
constexpr int kNoLimit = 1'000'000;
// Far above the cost of a real path, so it serves both as the price of a step that would cut a
// corner and as the infinity of Boost's search.
constexpr float kForbidden = 1e9f;
constexpr double kTolerance = 0.01;
/// The two take turns after so many queries, so that a busy machine slows both alike.
constexpr std::size_t kQueriesPerTurn = 50;

/// Calls `visit(index, side, to)` for each side of each square that has another beyond it.
template <class Visit>
void forEachSide(const PathProblem& problem, Visit visit) {
    const Mosa::Lattice lattice{Mosa::GRID_TOPOLOGY::Box, problem.height, problem.width};
    // Squares are visited in rising order of index, and graphOf depends on it: its list of edges
    // has to come out sorted by source.
    for (int index = 0; index < engine::countOf(problem.open); ++index) {
        const Vec2i from = problem.pointOf(index);
        for (int value = 0; value < Mosa::kCellSideCount; ++value) {
            const auto side = static_cast<Mosa::CELL_SIDE>(value);
            // The lattice takes the row before the column while points hold x before y, so y is
            // passed first and the column comes back as x. At the rim there is no neighbour and
            // the visit is left out.
            if (const auto to = lattice.GetAdjacentCellCoordinates(from.y, from.x, side))
                visit(index, side, Vec2i{to->column, to->row});
        }
    }
}

// Sets up the grid once per problem, so that a search pays for nothing but FindPath itself.
class GridFinder {
public:
    explicit GridFinder(const PathProblem& problem) {
        Mosa::GridSettings settings;
        settings.gridTopology = Mosa::GRID_TOPOLOGY::Box;
        settings.rowCount = problem.height;
        settings.columnCount = problem.width;
        settings.numTerritories = 0;
        settings.showCells = false;
        settings.pathFindingHeuristicFormula = Mosa::HeuristicFormula::Euclidean;
        settings.pathFindingHeavyDiagonalsCost = kDiagonal;
        engine::Object::create("Camera")->add<engine::Camera>();
        grid_ = Cellmosaic::create(settings);

        for (int index = 0; index < engine::countOf(problem.open); ++index)
            grid_->CellSetCanCross(index, problem.open[index]);
        // The grid would cut corners.
        forEachSide(problem, [&](int index, Mosa::CELL_SIDE side, Vec2i to) {
            // For a straight step the two corner squares are the ends themselves, so this picks
            // out diagonals only. With (1, 0) blocked, the step from (0, 0) to (1, 1) gets the
            // price. Exiting is enough, because the opposite step is priced when the other square
            // is visited.
            if (problem.open[index] && problem.isOpen(to) && !problem.allowsStep(problem.pointOf(index), to))
                grid_->CellSetSideCrossCost(index, side, kForbidden, Mosa::CELL_DIRECTION::Exiting);
        });
    }

    // The cost that FindPath reports is dropped, because lengthOf measures the paths of both
    // finders by one rule.
    void find(const Query& query, std::vector<int>& path) {
        float cost = 0;
        grid_->FindPath(query.start, query.goal, path, cost, kNoLimit, kNoLimit);
    }

private:
    // Declared before the grid, so that it is built first and destroyed last.
    engine::Engine engine_;
    engine::Ref<Cellmosaic> grid_;
};

// Holds the map as a graph whose vertex numbers are the indices of the squares. The working arrays
// are sized once and shared by all searches, so a finder can run only one search at a time.
class BoostFinder {
public:
    explicit BoostFinder(const PathProblem& problem)
        : problem_(problem), graph_(graphOf(problem)), parents_(problem.open.size()),
          distances_(problem.open.size()), ranks_(problem.open.size()), colors_(problem.open.size()) {}

    void find(const Query& query, std::vector<int>& path) {
        const auto start = static_cast<Vertex>(query.start);
        const auto goal = static_cast<Vertex>(query.goal);
        // The straight line to the goal, which is never longer than the path that remains. For an
        // offset of 3 and 4 it gives 5, while the shortest way on an open map is three diagonals
        // and one straight step, about 5.24.
        const auto estimate = [this, end = problem_.pointOf(query.goal)](Vertex vertex) {
            return glm::length(engine::Vec2{problem_.pointOf(static_cast<int>(vertex)) - end});
        };
        // Nothing is thrown when the goal cannot be reached, so the path has to be empty
        // beforehand.
        path.clear();
        try {
            // The search resets the arrays for every vertex itself, which is why leftovers of the
            // last query do no harm. Ranks are distance plus estimate, and must not be swapped
            // with the distances.
            boost::astar_search(graph_, start, estimate, StopAt{{}, goal}, parents_.data(), ranks_.data(),
                                distances_.data(), get(&Edge::cost, graph_), get(boost::vertex_index, graph_),
                                colors_.data(), std::less<>(), std::plus<>(), kForbidden, 0.0f);
        } catch (const StopAt::Arrived&) {
            // Parents lead backwards from the goal. The start is left out, so a query whose start
            // is its goal gives an empty path.
            for (Vertex at = goal; at != start; at = parents_[at]) path.push_back(static_cast<int>(at));
            std::ranges::reverse(path);
        }
    }

private:
    using Vertex = std::uint32_t;
    struct Edge {
        float cost;
    };
    using Graph = boost::compressed_sparse_row_graph<boost::directedS, boost::no_property, Edge,
                                                     boost::no_property, Vertex, Vertex>;

    // The search has no other way to stop early: without the exception it would go on through
    // every square within reach.
    struct StopAt : boost::default_astar_visitor {
        struct Arrived {};

        // Called when a vertex leaves the queue, at which point its distance is final. On mere
        // discovery a shorter way could still turn up.
        void examine_vertex(Vertex vertex, const Graph&) const {
            if (vertex == goal) throw Arrived{};
        }

        Vertex goal;
    };

    static Graph graphOf(const PathProblem& problem) {
        std::vector<std::pair<Vertex, Vertex>> ends;
        std::vector<Edge> edges;
        forEachSide(problem, [&](int index, Mosa::CELL_SIDE, Vec2i to) {
            const Vec2i from = problem.pointOf(index);
            if (!problem.allowsStep(from, to)) return;
            ends.emplace_back(index, problem.indexOf(to));
            edges.push_back({from.x != to.x && from.y != to.y ? kDiagonal : 1});
        });
        // Blocked squares count as vertices too, though without edges, so that an index needs no
        // translation.
        return {boost::edges_are_sorted, ends.begin(), ends.end(), edges.begin(),
                static_cast<Vertex>(problem.open.size())};
    }

    // Not a copy: the problem has to outlive the finder.
    const PathProblem& problem_;
    Graph graph_;
    std::vector<Vertex> parents_;
    std::vector<float> distances_;
    std::vector<float> ranks_;
    std::vector<boost::default_color_type> colors_;
};

/// Not a number for a path that breaks the map's rules or ends elsewhere.
double lengthOf(const PathProblem& problem, const Query& query, const std::vector<int>& path) {
    double length = 0;
    Vec2i from = problem.pointOf(query.start);
    for (const int index : path) {
        const Vec2i to = problem.pointOf(index);
        const double step = glm::length(glm::dvec2{to - from});
        // Neighbours are 1 or about 1.41 apart, and a jump over a square is at least 2. allowsStep
        // looks only at the squares at the ends and corners, so it would let such a jump pass.
        if (step >= 2 || !problem.allowsStep(from, to)) return NAN;
        length += step;
        from = to;
    }
    // An empty path has length 0, whether the start is the goal or no way was found. A finder that
    // misses an existing path is thus caught by the comparison of lengths.
    return path.empty() || path.back() == query.goal ? length : NAN;
}

// Adds up the results of one finder over all its turns. Lengths are appended in the order of the
// queries, so they share their index.
struct Tally {
    template <class Finder>
    void answer(Finder& finder, const PathProblem& problem, std::span<const Query> queries) {
        for (const Query& query : queries) {
            // Only the search lies between the two readings; measuring the path and storing its
            // length are not charged to the finder.
            const std::int64_t allocationsBefore = allocationCount();
            const std::clock_t start = std::clock();
            finder.find(query, path);
            seconds += static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
            allocations += allocationCount() - allocationsBefore;
            lengths.push_back(lengthOf(problem, query, path));
        }
    }

    double seconds = 0;
    std::int64_t allocations = 0;
    std::vector<double> lengths;
    std::vector<int> path;
};

struct Comparison {
    Tally ours;
    Tally peers;
    /// Of either, against the known length or else against the other's.
    int wrongLengths = 0;
};

Comparison compare(const PathProblem& problem) {
    GridFinder grid(problem);
    BoostFinder peer(problem);
    Comparison result;
    // A warm-up that is not counted: the grid and the path's buffer can grow here, so that the
    // allocations counted later are those of a warm search.
    for (const Query& query : problem.queries) grid.find(query, result.ours.path);

    for (std::span rest(problem.queries); !rest.empty();) {
        // The last turn takes what is left: 120 queries make turns of 50, 50 and 20.
        const std::span turn = rest.first(std::min(kQueriesPerTurn, rest.size()));
        result.ours.answer(grid, problem, turn);
        result.peers.answer(peer, problem, turn);
        rest = rest.subspan(turn.size());
    }
    for (std::size_t i = 0; i < problem.queries.size(); ++i) {
        // Without a known length the peer is measured against itself, and can then be wrong only
        // by being not a number.
        const double expected = problem.queries[i].length.value_or(result.peers.lengths[i]);
        // The comparison is negated so that not a number, which fails every comparison, counts as
        // wrong. One query can add 2.
        for (const Tally* tally : {&result.ours, &result.peers})
            result.wrongLengths += !(std::abs(tally->lengths[i] - expected) <= kTolerance);
    }
    return result;
}

/// The aim is at least 1.5 times Boost's speed, and no allocation in a warm search.
void FindPaths(benchmark::State& state, PathProblem (*generate)()) {
    const PathProblem problem = generate();
    Comparison result;
    for ([[maybe_unused]] auto iteration : state) result = compare(problem);
    if (result.wrongLengths > 0) return state.SkipWithError("the lengths differ");
    state.counters["speed_vs_boost"] = result.peers.seconds / result.ours.seconds;
    state.counters["us_per_search"] = result.ours.seconds * 1e6 / engine::countOf(problem.queries);
    state.counters["allocations"] = static_cast<double>(result.ours.allocations);
}

BENCHMARK_CAPTURE(FindPaths, scattered, [] { return PathProblem::generate(0.1f, 0); })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(FindPaths, rooms, [] { return PathProblem::generate(0.0f, 16); })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(FindPaths, corridors, &PathProblem::corridors)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

bool comparePathFinders(const PathProblem& problem) {
    const Comparison result = compare(problem);
    fmt::print("{} queries, {} wrong lengths\n", problem.queries.size(), result.wrongLengths);
    fmt::print("FindPath      {:7.3f} s of CPU, {} allocations\n", result.ours.seconds,
               result.ours.allocations);
    fmt::print("astar_search  {:7.3f} s of CPU, {} allocations\n", result.peers.seconds,
               result.peers.allocations);
    fmt::print("FindPath is {:.2f} times as fast\n", result.peers.seconds / result.ours.seconds);
    return result.wrongLengths == 0;
}

} // namespace bench
