#include "path_problem.h"

#include "engine/core/random.h"
#include "grid/types.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace bench {
namespace {

constexpr int kGeneratedSide = 512;
constexpr std::size_t kGeneratedQueries = 300;

void require(bool holds, const std::filesystem::path& file, const char* complaint) {
    if (!holds) throw std::runtime_error(file.string() + ": " + complaint);
}

PathProblem readMap(const std::filesystem::path& file) {
    std::ifstream text(file);
    PathProblem problem;
    std::string word;
    text >> word >> word >> word >> problem.height >> word >> problem.width >> word;
    require(text && word == "map", file, "cannot be read as a map");
    for (const int side : {problem.width, problem.height})
        require(side >= 2 && side <= Mosa::MAX_ROWS_OR_COLUMNS, file, "no grid has that size");

    problem.open.resize(problem.width * problem.height);
    for (int y = problem.height - 1; y >= 0; --y) {
        require(text >> word && engine::countOf(word) == problem.width, file,
                "a row is missing or has the wrong length");
        for (int x = 0; x < problem.width; ++x) problem.open[problem.indexOf({x, y})] = word[x] == '.';
    }
    return problem;
}

} // namespace

PathProblem PathProblem::generate(float blockedShare, int roomSize) {
    engine::rng().reseed(1);
    PathProblem problem{
        kGeneratedSide, kGeneratedSide, std::vector<bool>(kGeneratedSide * kGeneratedSide), {}};
    const auto isWall = [&](int across, int along) {
        return across % roomSize == 0 && along % roomSize != roomSize / 2;
    };
    for (int index = 0; index < engine::countOf(problem.open); ++index) {
        const engine::Vec2i at = problem.pointOf(index);
        const bool isWalled = roomSize > 0 && (isWall(at.x, at.y) || isWall(at.y, at.x));
        problem.open[index] = !isWalled && engine::rng().range(0.0f, 1.0f) >= blockedShare;
    }
    while (problem.queries.size() < kGeneratedQueries) {
        const int start = engine::rng().range(0, engine::countOf(problem.open));
        const int goal = engine::rng().range(0, engine::countOf(problem.open));
        if (problem.open[start] && problem.open[goal]) problem.queries.push_back({start, goal, std::nullopt});
    }
    return problem;
}

PathProblem PathProblem::read(const std::filesystem::path& map, const std::filesystem::path& scenario) {
    PathProblem problem = readMap(map);
    std::ifstream text(scenario);
    std::string word;
    text >> word >> word;
    while (text >> word) {
        engine::Vec2i start{}, goal{};
        double length = 0;
        text >> word >> word >> word >> start.x >> start.y >> goal.x >> goal.y >> length;
        start.y = problem.height - 1 - start.y;
        goal.y = problem.height - 1 - goal.y;
        require(text && problem.isOpen(start) && problem.isOpen(goal), scenario,
                "a query does not fit the map");
        problem.queries.push_back({problem.indexOf(start), problem.indexOf(goal), length});
    }
    require(!problem.queries.empty(), scenario, "holds no queries");
    return problem;
}

} // namespace bench
